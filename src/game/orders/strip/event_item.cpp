/*
 * Moves, fades and scales strip buttons through `_ltdManager`, which keeps one running tween per
 * role name. `Show` and `Hide` change the slot's width together with the button, whose part is a
 * fade plus a horizontal squeeze. Blinks scale up and back to the size recorded by `Init`, and a
 * pulse is a chain of blinks in which each completion starts the next step. The setters without a
 * time cancel their role's tween before they write the value.
 */
#include "game/orders/strip/event_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/orders/strip/sorting_item.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::orders {

namespace {

// Helpers that share a role replace each other: a blink of the whole button takes over from its
// squeeze, for both use `kScale`. The fade has a role of its own, so it can run beside either.
constexpr std::string_view kAlpha = "alpha";
constexpr std::string_view kScale = "scale";
constexpr std::string_view kScaleRoot = "scale_root";
constexpr std::string_view kMove = "move";
constexpr std::string_view kPulse = "pulse";

// One turn of the pulse lasts 2.7: two blinks of 0.5 up and 0.5 down, then the pause of 0.7.
constexpr float kPulseDelta = 0.07f;
constexpr float kPulseTime = 0.5f;
constexpr float kPulsePause = 0.7f;

}  // namespace

REGISTER_CLASS(EventItem);

void EventItem::Describe(Fields<EventItem>& fields) {
  fields.Optional("_root", &EventItem::_root);
  fields.Required("_canvas", &EventItem::_canvas);
  fields.Required("_canvasGroup", &EventItem::_canvasGroup);
}

void CollectingEventItem::Describe(Fields<CollectingEventItem>& fields) {
  fields.Base<EventItem>();
  fields.Required("_dummyToItem", &CollectingEventItem::_dummyToItem);
}

void EventItem::Init() {
  // The present scale becomes the resting size, so this has to run before the root is animated.
  // Without a root it stays at one.
  if (_root) _initScaleRoot = _root->LocalScale();
}

bool EventItem::AcceptsClick(Ref<SceneObject> selectedObj) {
  return Interactable::GameObjectClickHandler(selectedObj) && !Dialogs().IsAnyDialogOpen();
}

void EventItem::SetSortingLayerAndOrder(std::string_view layer, int order) {
  // Both calls are virtual, so a subclass that also moves a badge is reached from here.
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void EventItem::SetSortingLayer(std::string_view layer) {
  _canvas->SetLayer(layer);
}

void EventItem::SetSortingOrder(int order) {
  _canvas->SetOrder(order);
}

std::string EventItem::GetSortingLayer() const {
  return _canvas->Layer();
}

int EventItem::GetSortingOrder() const {
  return _canvas->Order();
}

void EventItem::Show(bool smoothly, float time, float delay, Action onComplete, Action onUpdate) {
  // Needs a slot, so `SetSortingItem` must have been called before.
  _sortingItem->ShowWidth(smoothly, time, delay);
  Unfold(Target::Button, smoothly, time, delay, onComplete, onUpdate);
}

void EventItem::Hide(bool smoothly, float time, float delay, Action onComplete, Action onUpdate) {
  _sortingItem->HideWidth(smoothly, time);
  Fold(Target::Button, smoothly, time, delay, onComplete, onUpdate);
}

void EventItem::Unfold(Target target, bool smoothly, float time, float delay, Action onComplete, Action onUpdate,
                       Action onStart) {
  // Set when the animation begins, so `IsShown` tells where the button is heading and not whether
  // it has arrived.
  _isShown = true;
  if (smoothly) {
    // The fade takes half the time: with 0.3 the button is opaque after 0.15 and goes on widening
    // until 0.3.
    SetAlpha(1, time / 2, delay, {}, onStart, Ease::InCubic);
  } else {
    SetAlpha(1);
    onStart();
  }
  Squeeze(target, 1, smoothly, time, delay, onComplete, onUpdate, Ease::OutCubic);
}

void EventItem::Fold(Target target, bool smoothly, float time, float delay, Action onComplete, Action onUpdate) {
  _isShown = false;
  if (smoothly) {
    SetAlpha(0, time, delay, {}, {}, Ease::InCubic);
  } else {
    SetAlpha(0);
  }
  Squeeze(target, 0, smoothly, time, delay, onComplete, onUpdate, Ease::InCubic);
}

Ref<SceneObject> EventItem::NodeOf(Target target) const {
  // The root is an optional field, so this can give none for `Target::Root`.
  return target == Target::Root ? _root : Ref(Node());
}

void EventItem::Squeeze(Target target, float x, bool smoothly, float time, float delay, Action onComplete,
                        Action onUpdate, Ease ease) {
  const Ref<SceneObject> node = NodeOf(target);
  const std::string_view role = target == Target::Root ? kScaleRoot : kScale;
  if (node && smoothly) {
    _ltdManager.Play(role, Tween::ScaleX(node, x, time).Delay(delay).Ease(ease).OnUpdate(onUpdate), onComplete);
    return;
  }
  // Reached for an instant change, and also when there is no node to scale. A tween still running
  // in this role would overwrite the new value on its next step.
  _ltdManager.TryCancelLtd(role);
  if (node) node->SetLocalScale({x, node->LocalScale().y});
  // Both callbacks run here too, so a caller waiting for the end is not left hanging. The update
  // goes first, as the completion may destroy what it works on.
  onUpdate();
  onComplete();
}

void EventItem::SetAlpha(float alpha) {
  _ltdManager.TryCancelLtd(kAlpha);
  _canvasGroup->SetAlpha(alpha);
}

void EventItem::SetAlpha(float alpha, float time, float delay, Action onComplete, Action onStart, Ease ease) {
  _ltdManager.Play(kAlpha, Tween::Alpha(_canvasGroup, alpha, time).Delay(delay).Ease(ease).OnStart(onStart),
                   onComplete);
}

void EventItem::SetScale(float scale) {
  _ltdManager.TryCancelLtd(kScale);
  Node().SetLocalScale(scale);
}

void EventItem::SetScale(float scale, float time, float delay, Action onComplete, Ease ease) {
  _ltdManager.Play(kScale, Tween::Scale(this, scale, time).Delay(delay).Ease(ease), onComplete);
}

void EventItem::SetScaleX(float x) {
  Squeeze(Target::Button, x, false, 0, 0, {}, {}, Ease::Linear);
}

void EventItem::SetScaleX(float x, float time, float delay, Action onComplete, Action onUpdate, Ease ease) {
  Squeeze(Target::Button, x, true, time, delay, onComplete, onUpdate, ease);
}

void EventItem::SetRootScale(float scale) {
  // Cancelled even when there is no root to scale.
  _ltdManager.TryCancelLtd(kScaleRoot);
  if (_root) _root->SetLocalScale(scale);
}

void EventItem::SetRootScaleX(float x) {
  Squeeze(Target::Root, x, false, 0, 0, {}, {}, Ease::Linear);
}

void EventItem::SetRootScaleX(float x, float time, float delay, Action onComplete, Action onUpdate, Ease ease) {
  Squeeze(Target::Root, x, true, time, delay, onComplete, onUpdate, ease);
}

void EventItem::SetLocalPosition(Vec2 position) {
  _ltdManager.TryCancelLtd(kMove);
  Node().SetLocalPosition(position);
}

void EventItem::MoveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, Ease ease) {
  _ltdManager.Play(kMove, Tween::MoveLocal(this, position, time).Delay(delay).Ease(ease), onComplete);
}

void EventItem::Delay(float time, Action action) {
  // Has no role, so several delays can run side by side and none replaces another.
  Tween::DelayedCall(this, time, action);
}

void EventItem::PlayBlinkRoot(float delta, float time, float delay, Action onDownScale, Action onUpScale) {
  Blink(Target::Root, delta, time, delay, onDownScale, onUpScale);
}

void EventItem::PlayBlink(float delta, float time, float delay, Action onDownScale, Action onUpScale) {
  Blink(Target::Button, delta, time, delay, onDownScale, onUpScale);
}

void EventItem::Blink(Target target, float delta, float time, float delay, Action onDownScale, Action onUpScale) {
  const Ref<SceneObject> node = NodeOf(target);
  // With nothing to scale, both callbacks run at once and the delay is skipped.
  if (!node) {
    onDownScale();
    onUpScale();
    return;
  }
  const std::string_view role = target == Target::Root ? kScaleRoot : kScale;
  const auto shrink = [=, this] {
    onDownScale();
    // Returns to the recorded size and not to the one at the start, so a blink that interrupts
    // another does not make the button grow for good.
    _ltdManager.Play(role, Tween::Scale(node, _initScaleRoot, time), onUpScale);
  };
  // At rest scale 1 a delta of 0.07 grows to 1.07. The delay holds back only this first half.
  _ltdManager.Play(role, Tween::Scale(node, _initScaleRoot + Vec2{delta, delta}, time).Delay(delay), {this, shrink});
}

void EventItem::StartPulse(Target target) {
  // A second start while pulsing does nothing, so two chains never run together.
  if (std::exchange(_isPulsing, true)) return;
  // `StopPulse` only clears the flag, so the pause of the last turn may still be waiting and would
  // start a second chain.
  _ltdManager.TryCancelLtd(kPulse);
  PlayPulseTurn(target);
}

void EventItem::PlayPulseTurn(Target target) {
  // The flag is read only here, which is why a stopped pulse still plays its turn to the end.
  if (!_isPulsing) return;
  // The steps are built from last to first, since each one has to hold the one that follows it.
  // The pause runs on a timer even without a node, so the chain cannot call itself endlessly in
  // one go.
  const Action nextTurn{this, [=, this] { PlayPulseTurn(target); }};
  const Action pause{this, [=, this] { _ltdManager.Play(kPulse, Tween::DelayedCall(this, kPulsePause), nextTurn); }};
  const Action secondBlink{this, [=, this] { Blink(target, kPulseDelta, kPulseTime, 0, {}, pause); }};
  Blink(target, kPulseDelta, kPulseTime, 0, {}, secondBlink);
}

}  // namespace game::orders
