/*
 * Runs one builder on the castle map, from a resting button to an open price panel with an item to
 * drag to a target. Show, Open, Close, Hide and Remove set the state flags at once and then let
 * chained callbacks animate the parts one after another. Fold is the step shared by showing,
 * closing and vanishing. Tick counts down the lock and, while the scene is free, handles outside
 * taps and the drag.
 */
#include "game/castle/builders/builder_object.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/castle/builders/builder_button.h"
#include "game/castle/builders/description_panel.h"
#include "game/castle/builders/direction_arrow.h"
#include "game/castle/builders/drag_object.h"
#include "game/castle/builders/drag_target.h"
#include "game/castle/locations/location_object_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/fade.h"

namespace game::castle {
namespace {

namespace Particles = shell::ParticleSystemExtensions;

constexpr float kIgnoreTime = 0.5f;
// For any part of the pop-up that comes or goes.
constexpr float kPartTime = 0.3f;
constexpr float kButtonMoveTime = 0.5f;
constexpr float kButtonScaleTime = 0.2f;
constexpr float kOpenButtonScale = 1.2f;
constexpr float kRingEmptyTime = 0.15f;
constexpr float kRingRefreshDelay = 0.1f;
// A ring that is any fuller would look closed.
constexpr float kAlmostReady = 0.9f;
// The glow goes out quickly when the stars no longer cover the price, and slowly when the builder
// vanishes.
constexpr float kGlowQuickEnd = 0.2f;
constexpr float kGlowSlowEnd = 1;
constexpr float kFadeIntensity = 0.4f;
constexpr float kFadeTime = 0.5f;
constexpr int kOrderStep = 10;

// Holds back clicks, outside taps and drags while a dialog is open or the scene is ignoring input.
bool IsSceneBusy() {
  return Dialogs().IsAnyDialogOpen() || App().MainScene()->IgnoreTimeLeft() > 0;
}

}  // namespace

REGISTER_CLASS(BuilderObject);

void BuilderObject::Describe(Fields<BuilderObject>& fields) {
  fields.Required("_canvas", &BuilderObject::_canvas);
  fields.Required("_dummyToBuilderButton", &BuilderObject::_dummyToBuilderButton);
  fields.Required("_descriptionPanel", &BuilderObject::_descriptionPanel);
  fields.Required("_readyParticle", &BuilderObject::_readyParticle);
  fields.Required("_dragObject", &BuilderObject::_dragObject);
  fields.Required("_directionArrow", &BuilderObject::_directionArrow);
  fields.Required("_builderButton", &BuilderObject::_builderButton);
  fields.Required("_dragTarget", &BuilderObject::_dragTarget);
  fields.Required("_canvasGroup", &BuilderObject::_canvasGroup);
}

void BuilderObject::Init(Ref<castle::LocationObjectSettings> settings) {
  // Has to come first, because UpdateProgress below reads the price from it.
  _settings = settings;
  _gameObjectInfo = shell::GameObjectInfo(this);
  _dragTarget->Init(settings->GetBuilderTargetName());
  _descriptionPanel->Init(settings->GetCost());
  if (settings->OpenBuilderToRight()) _descriptionPanel->SetRightPosition();
  CreateDragItem();
  _builderButton->Init();
  ListenTo(Button());
  UpdateProgress(false, 0);
  Player().OnChangeStarCount.Add({this, &BuilderObject::OnChangeStarCount});
}

Ref<Button> BuilderObject::Button() const {
  return _builderButton->Button();
}

Ref<SceneObject> BuilderObject::StarDummy() const {
  return _descriptionPanel->StarDummy();
}

bool BuilderObject::IsPerson() const {
  return _settings.Is<PersonObjectSettings>();
}

float BuilderObject::GetProgress() const {
  const int stars = Player().GetCountStar();
  const int cost = _settings->GetCost();
  // A price of zero or less counts as no progress, which also keeps it out of the division.
  if (cost <= 0 || stars <= 0) return 0;
  // At a price of 5, 2 stars give 0.4. At a price of 20, 19 stars would give 0.95 and are held at
  // 0.9, while 20 give 1. A result of 1 therefore means that the price is covered, and the resting
  // look and the glow both test for it.
  return stars >= cost ? 1 : std::min(static_cast<float>(stars) / static_cast<float>(cost), kAlmostReady);
}

void BuilderObject::UpdateProgress(bool smoothly, float delay) {
  // The button gets the new value even while the builder is open. Its ring is hidden then, so the
  // value is stored until Close shows the ring again.
  _builderButton->UpdateProgress(smoothly, GetProgress(), delay);
  if (_isOpen) return;
  SetRestingLook();
  UpdateGlow();
}

void BuilderObject::SetRestingLook() {
  GetProgress() >= 1 ? _dragObject->SetReadyStay() : _dragObject->SetCloseStay();
}

void BuilderObject::UpdateGlow() {
  if (GetProgress() >= 1) {
    _readyParticle->Play();
  } else {
    Particles::StopAllParticleSystems(_readyParticle, kGlowQuickEnd);
  }
}

void BuilderObject::DisableParticle() {
  Particles::StopAllParticleSystems(_readyParticle, kGlowSlowEnd);
}

void BuilderObject::Show(bool smoothly, float delay, Action onComplete) {
  _isShown = _isEnable = true;
  _isOpen = _openNow = false;
  SetIgnoreTime(kIgnoreTime);
  // Must precede the move below: Fold attaches the button to its own dummy, and attaching cancels
  // any move that is running.
  Fold(smoothly, {});
  _builderButton->MoveToPosition(kZero, smoothly, kButtonMoveTime, 0);
  _builderButton->ShowButton(smoothly, kPartTime, delay);
  // The ring first fills to the value it had stored, and only then goes on to the present star
  // count. `onComplete` runs as that second step starts.
  const auto onRingShown = [this, onComplete] {
    UpdateProgress(true, kRingRefreshDelay);
    onComplete();
  };
  _builderButton->ShowProgress(smoothly, kPartTime, delay, {this, onRingShown});
}

void BuilderObject::Hide(bool smoothly, float delay, Action onComplete) {
  // Under a lock the whole request is dropped, and `onComplete` does not run.
  if (_remainingTimeLockState > 0) return;
  _openNow = false;
  Vanish(smoothly, delay, std::move(onComplete));
  Locations().OnCloseBuilder(this);
}

void BuilderObject::Remove(bool smoothly) {
  // Unlike Hide, this does not ask for the lock. The node is destroyed by the last callback of
  // Vanish, after the button has gone.
  _wellBeRemove = true;
  Vanish(smoothly, 0, {this, [this] { Destroy(Ref<SceneObject>(Node())); }});
  Locations().OnRemoveBuilder(this);
}

void BuilderObject::Vanish(bool smoothly, float delay, Action onComplete) {
  // A closed builder leaves the dimming alone: it may be making way for another person's.
  if (_isOpen) LiftFade();
  // Cleared only after the test above, which needs `_isOpen`. From here on Tick does no more than
  // its base part, and clicks are turned down.
  _isShown = _isOpen = _isEnable = false;
  DisableParticle();
  // The steps are written last to first, since each holds the one that follows it. They run as
  // Fold, settle, shrink and goHome, and `delay` applies to the shrinking.
  const Action goHome{this, [this, onComplete] { _builderButton->MoveToPosition(kZero, false, 0, 0, onComplete); }};
  const Action shrink{this, [=, this] { _builderButton->HideButton(smoothly, kPartTime, delay, goHome); }};
  const auto settle = [=, this] {
    // A button that is hidden already must not pop up on its way out.
    const float scale = std::min(_builderButton->Node().LocalScale().x, 1.f);
    // An open button at 1.2 settles to 1 before it shrinks, and one at 0 stays at 0.
    _builderButton->SetScaleButton(scale, smoothly, kButtonScaleTime, 0, Ease::OutBack, shrink);
  };
  Fold(smoothly, {this, settle});
}

void BuilderObject::Open(bool smoothly) {
  // Opening is refused under a lock, and also until the controller reports that the openings are
  // complete.
  if (_remainingTimeLockState > 0 || !Locations().CheckAllBuilderObjectOpenComplete()) return;
  _isOpen = true;
  App().TutorialController().OpenBuilderObject();
  _descriptionPanel->UpdateAvailablePositionPanel();
  _directionArrow->SetOpenStay();
  SetIgnoreTime(kIgnoreTime);
  if (IsPerson()) Locations().Fade()->EnableFade(kFadeIntensity, kFadeTime);
  shell::PlayCue("close_shop");

  // Marks the opening itself, and is cleared once the description panel has appeared. `_isOpen`
  // stays set until the builder closes or vanishes.
  _openNow = true;
  // Stops a close that is still under way from sending the button home again.
  _descriptionPanel->Hide(smoothly, kPartTime);
  _builderButton->HideProgress(smoothly, kRingEmptyTime, 0);
  // Attached before the move, so that the zero position below means the panel's dummy and the
  // button travels there from where it was.
  _builderButton->Attach(_descriptionPanel->DummyToBuilderButton());
  _builderButton->SetScaleButton(kOpenButtonScale, smoothly, kButtonScaleTime, 0, Ease::OutBack);
  _builderButton->MoveToPosition(kZero, smoothly, kButtonMoveTime, 0, {this, [=, this] { Unfold(smoothly); }});
  Locations().OnOpenBuilder(this);
}

void BuilderObject::Unfold(bool smoothly) {
  // Measured only now that the button has arrived. It carries the drag item, so an earlier reading
  // would turn the item and the arrow by the wrong line.
  const Vec2 from = _dragObject->Node().WorldPosition();
  const Vec2 to = _dragTarget->Node().WorldPosition();
  _dragObject->UpdateRotation(from, to);
  _directionArrow->UpdateRotation(from, to);
  _dragObject->SetOpenStay();
  _directionArrow->Show(smoothly, kPartTime, 0);
  _dragTarget->Show(smoothly, kPartTime, 0);
  _descriptionPanel->Show(smoothly, kPartTime, 0, {this, [this] { _openNow = false; }});
}

void BuilderObject::Close(bool smoothly) {
  // A refused close leaves everything as it is, the listeners of OnClose included.
  if (LockClosed || _remainingTimeLockState > 0) return;
  _isOpen = _openNow = false;
  SetIgnoreTime(kIgnoreTime);
  LiftFade();
  shell::PlayCue("close_shop");

  // Written last to first as well: the parts fold, the button returns to size 1, it moves home,
  // the ring fills, and then the tutorial is told.
  const Action report = [] { App().TutorialController().OnCloseBuildingObject(); };
  const Action refill{this, [=, this] { _builderButton->ShowProgress(smoothly, kPartTime, 0, report); }};
  const Action goHome{this, [=, this] { _builderButton->MoveToPosition(kZero, smoothly, kButtonMoveTime, 0, refill); }};
  Fold(smoothly,
       {this, [=, this] { _builderButton->SetScaleButton(1, smoothly, kButtonScaleTime, 0, Ease::Linear, goHome); }});
  Locations().OnCloseBuilder(this);
  // Raised without waiting for the chain above, so with `smoothly` on the listeners run while the
  // parts are still moving.
  OnClose.RaiseAndClear();
}

// Puts away all but the button.
void BuilderObject::Fold(bool smoothly, Action onComplete) {
  // A drag that is cut short, as by a dialog or a swipe, must not leave the item behind or end in a drop later.
  if (std::exchange(_dragNow, false)) _dragObject->MoveToPosition(_dragObject->InitPosition());
  SetRestingLook();
  _dragTarget->Hide(smoothly, kPartTime, 0);
  _directionArrow->Hide(smoothly, kPartTime, 0);
  // Attaching also cancels the button's move, which is what an unfinished opening has tied Unfold
  // to.
  _builderButton->Attach(_dummyToBuilderButton);
  // The panel's hiding carries the completion, so whatever Close or Vanish has chained waits for
  // it.
  _descriptionPanel->Hide(smoothly, kPartTime, std::move(onComplete));
}

void BuilderObject::LiftFade() {
  // Matches Open, which dims the scene for persons only.
  if (IsPerson()) Locations().Fade()->DisableFade(kFadeTime);
}

void BuilderObject::SetLockStateTime(float delta) {
  // The longer lock wins: with 2 seconds left, a request for 0.5 changes nothing and one for 3
  // extends it to 3.
  _remainingTimeLockState = std::max(_remainingTimeLockState, delta);
}

void BuilderObject::OnStartBuild() {
  LockDrag = true;
  // The drag object starts first, because the value it returns is passed on to the hiding of the
  // target.
  _dragTarget->Hide(true, kPartTime, _dragObject->OnStartBuild());
}

bool BuilderObject::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (!App().MainScene()->WasInitialize() || !_isShown || IsSceneBusy()) return false;
  if (IsPressed(selectedObj, Button())) OnClickBuilderButton();
  // True even when the press was not on the button, in which case nothing opens.
  return true;
}

void BuilderObject::OnClickBuilderButton() {
  // A tap on a builder that is already open does nothing, and neither does one made during a
  // building.
  if (!Locations().BuildObjectNow() && !_isOpen) Open(true);
}

void BuilderObject::Tick() {
  Interactable::Tick();
  if (!_isEnable) return;
  // Counted ahead of the busy check, so a lock also runs out behind a dialog. The last step can
  // take it below zero, which is why it is tested with `> 0`.
  if (_remainingTimeLockState > 0) _remainingTimeLockState -= Time::Delta();
  if (IsSceneBusy()) return;
  CheckTapOutside();
  UpdateDrag();
}

void BuilderObject::SetAlpha(float alpha, float time) {
  // Without this an earlier fade would go on writing its own alpha against the new one.
  _alphaLtd.Cancel();
  _alphaLtd = Tween::Alpha(_canvasGroup, alpha, time);
}

void BuilderObject::InitScale() {
  // Adds the difference in world scale to the local scale. With the scene at 1 and this object at
  // 0.8 under a parent of scale 1, 0.2 is added and the local scale becomes 1. Only x is compared,
  // and both axes get the same amount.
  const float difference = App().MainScene()->Node().WorldScale().x - Node().WorldScale().x;
  Node().SetLocalScale(Node().LocalScale() + kOne * difference);
}

void BuilderObject::SetSortingLayerAndOrder(std::string_view layer, int order) {
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void BuilderObject::SetSortingLayer(std::string_view layer) {
  _canvas->SetLayer(layer);
  _descriptionPanel->Canvas()->SetLayer(layer);
  _builderButton->Canvas()->SetLayer(layer);
  _readyParticle->SetLayer(layer);
  _dragTarget->SetSortingLayer(layer);
  _directionArrow->Canvas()->SetLayer(layer);
  _dragObject->Canvas()->SetLayer(layer);
}

void BuilderObject::SetSortingOrder(int order) {
  // Each part lies one step above the one before. From an order of 100 the panel gets 110, the
  // button 120, the glow 130, the target 140, the arrow 150 and the drag item 160, so a neighbour
  // in the same layer needs an order outside that range.
  _canvas->SetOrder(order);
  _descriptionPanel->Canvas()->SetOrder(order += kOrderStep);
  _builderButton->Canvas()->SetOrder(order += kOrderStep);
  _readyParticle->SetOrder(order += kOrderStep);
  _dragTarget->SetSortingOrder(order += kOrderStep);
  _directionArrow->Canvas()->SetOrder(order += kOrderStep);
  _dragObject->Canvas()->SetOrder(order + kOrderStep);
}

const std::string& BuilderObject::GetSortingLayer() const {
  return _canvas->Layer();
}

int BuilderObject::GetSortingOrder() const {
  // The base order that was set, not that of the topmost part.
  return _canvas->Order();
}

}  // namespace game::castle
