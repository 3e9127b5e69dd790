/*
 * Builds a speaker's bubble from a template and runs its entrance, typing, text swaps and exit.
 * Create leaves the bubble hidden; Show then grows it, waits out the delay and hands over to
 * PlayEntrance, which triggers the animator and starts the text. The timed steps run under the
 * names "scale", "animation", "text" and "label" in `_ltd`, so that CancelTweens can stop a
 * half-finished entrance before the opposite one begins. The side, held in `_isLeftOrientation`,
 * decides the sign of the text's scale and the direction of the exit.
 */
#include "game/castle/story/person_phrase_item.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/castle/story/avatar_person.h"
#include "game/shell/helpers/transform_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/text/text_manager.h"
#include "game/ui/widgets/containers/resizable_container.h"
#include "game/ui/widgets/smooth_text.h"

namespace game::castle {
namespace {

using namespace shell::TransformExtensions;

constexpr float kSymbolTime = 0.03f;
constexpr float kSlideTime = 0.4f;
constexpr float kTextSwapTime = 0.2f;
constexpr float kTextSwapScale = 0.2f;
constexpr float kFastestEntrance = 5;
constexpr int kAvatarOrder = 10;

}  // namespace

REGISTER_CLASS(PersonPhraseItem);

void PersonPhraseItem::Describe(Fields<PersonPhraseItem>& fields) {
  fields.Base<PersonDialogContent>();
  fields.Required("_canvas", &PersonPhraseItem::_canvas);
  fields.Required("_avatarPerson", &PersonPhraseItem::_avatarPerson);
  fields.Required("_messageLabel", &PersonPhraseItem::_messageLabel);
  fields.Required("_animator", &PersonPhraseItem::_animator);
  fields.Required("_rectSizeContainer", &PersonPhraseItem::_rectSizeContainer);
  fields.Required("_textSizeContainer", &PersonPhraseItem::_textSizeContainer);
}

Ref<PersonPhraseItem> PersonPhraseItem::Create(NamePerson person, EmotionsPerson emotion, Ref<SceneObject> parent,
                                               float scaleCoeff) {
  // The enum name completes the path: Robin loads "Dialogs/PersonsDialog/PhraseRobin", so renaming
  // a value means renaming its template.
  const std::string path = "Dialogs/PersonsDialog/Phrase" + EnumName(person);
  const Ref<PersonPhraseItem> item = Assets::Instantiate<PersonPhraseItem>(path, parent);
  if (!item) {
    shell::Log::Assert("not found " + path);
    return nullptr;
  }
  item->Init(scaleCoeff);
  item->SetEmotionsPerson(emotion);
  // A new item counts as shown, so this call takes effect: it flattens the bubble to a height of
  // zero and lets the first Show through.
  item->Hide(false);
  return item;
}

void PersonPhraseItem::Init(float scaleCoeff) {
  _root->SetLocalScale(1 + scaleCoeff);
  _rectSizeContainer->Init();
  _textSizeContainer->Init();
}

void PersonPhraseItem::SetMessageLabel(int textId, bool smoothly) {
  SetMessageLabel(smoothly, shell::GetText(textId));
}

void PersonPhraseItem::SetMessageLabel(bool smoothly, const std::string& text) {
  const Vec2 scale{Facing(), 1};
  if (!smoothly) {
    // A swap still under way would otherwise finish later and put its older text over this one.
    _ltd.TryCancelLtd("label");
    _messageLabel->Node().SetLocalScale(scale);
    _messageLabel->SetText(text);
    return UpdateSizeItem(false, 0, 0);
  }
  const auto swap = [this, scale, text] {
    // The text changes while the label is at a fifth of its size, and the bubble is resized in the
    // same moment. On the right side the scale runs from -1 to -0.2 and back, keeping its sign so
    // that the words stay readable.
    _messageLabel->SetText(text);
    UpdateSizeItem(true, kTextSwapTime, 0);
    _ltd.Play("label", Tween::Scale(_messageLabel, scale, kTextSwapTime).Ease(Ease::OutBack));
  };
  _ltd.Play("label", Tween::Scale(_messageLabel, scale * kTextSwapScale, kTextSwapTime).Ease(Ease::InBack),
            {this, swap});
}

void PersonPhraseItem::UpdateSizeItem(bool smoothly, float time, float delay) {
  _textSizeContainer->UpdateSizeContainer(false);
  _rectSizeContainer->UpdateSizeContainer(smoothly, time, delay);
}

void PersonPhraseItem::SetEmotionsPerson(EmotionsPerson emotion) {
  _avatarPerson->SetEmotionsPerson(emotion);
}

void PersonPhraseItem::SetOrientation(bool left) {
  // The side is stored first because Facing reads it below. Turning the root by 180 degrees
  // mirrors its children too, and an x scale of -1 on the texts cancels that.
  _isLeftOrientation = left;
  SetLocalEulerAnglesY(_root, left ? 0 : 180);
  _avatarPerson->SetScaleRibbonText(ToInt(Facing()));
  SetLocalScaleX(_messageLabel, Facing());
}

void PersonPhraseItem::SetReadState() {
  if (!std::exchange(_isRead, true)) _avatarPerson->StopAnimation();
}

void PersonPhraseItem::SpeedUp(float speed) {
  // The argument multiplies time, whereas the label takes a rate, so 0.1 becomes a speed of 10. It
  // must not be zero.
  _messageLabel->SetSpeed(1 / speed);
}

// A phrase has no entrance but the animated one.
void PersonPhraseItem::Show(bool /*smoothly*/, float speed, float delay, Action onComplete, Action onUpdate) {
  if (std::exchange(_showNow, true)) return;
  CancelTweens();
  _messageLabel->Refresh();
  SpeedUp(speed);
  // Shorter times give a faster animator: a speed of 1 yields 1, 0.1 yields 5 - 4 * 0.1 = 4.6, and
  // 0 would yield the limit of 5.
  _animator->SetSpeed(kFastestEntrance - (kFastestEntrance - 1) * Clamp01(speed));
  const Tween grow = Tween::ScaleY(_rectTransform, 1, kScaleTime * speed).Delay(delay).Ease(Ease::OutBack);
  _ltd.Play("scale", grow.OnUpdate(onUpdate), onUpdate);
  // The name "animation" covers first the delay and then, in PlayEntrance, the length of the clip,
  // so cancelling it stops whichever is pending.
  _ltd.Play("animation", Tween::DelayedCall(this, delay), {this, [=, this] { PlayEntrance(speed < 1, onComplete); }});
}

void PersonPhraseItem::PlayEntrance(bool isHurried, Action onComplete) {
  _animator->SetTrigger("show");
  const float length = _animator->ClipLength("show");
  const auto finish = [this, onComplete] {
    // The entrance may have run faster than normal, and the animator has to return to its usual
    // rate for what follows.
    _animator->SetSpeed(1);
    onComplete();
  };
  _ltd.Play("animation", Tween::DelayedCall(this, length), {this, finish});

  const auto type = [this] { _messageLabel->Show(kSymbolTime); };
  // A hurried phrase types at once; otherwise the text waits for half the clip, so a clip of 0.8
  // seconds holds it back for 0.4.
  if (isHurried) return type();
  _ltd.Play("text", Tween::DelayedCall(this, length / 2), {this, type});
}

void PersonPhraseItem::Hide(bool smoothly, Action onComplete) {
  if (!std::exchange(_showNow, false)) return;
  CancelTweens();
  if (!smoothly) {
    _animator->Play("hided");
    SetLocalScaleY(_rectTransform, 0);
    // Without animation the callback runs before Hide returns.
    return onComplete();
  }
  _animator->SetTrigger("hide");
  _ltd.Play("scale", Tween::ScaleY(_rectTransform, 0, kScaleTime).Ease(Ease::InBack));
  // Half the canvas plus half the item: widths of 1000 and 400 give 700, so a person on the left
  // leaves to -700 and one on the right to 700. Completion follows this slide, which at 0.4
  // seconds outlasts the 0.3 of the scaling.
  const float offScreen = (App().MainScene()->SizeCanvas().x + _root->Size().x) / 2;
  Tween::MoveLocalX(_root, -Facing() * offScreen, kSlideTime).Ease(Ease::InBack).OnComplete(onComplete);
}

void PersonPhraseItem::CancelTweens() {
  for (const char* name : {"scale", "animation", "text", "label"}) _ltd.TryCancelLtd(name);
}

void PersonPhraseItem::SetSortingLayerAndOrder(std::string_view layer, int order) {
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void PersonPhraseItem::SetSortingLayer(std::string_view layer) {
  _canvas->SetLayer(layer);
  _avatarPerson->SetSortingLayer(layer);
}

void PersonPhraseItem::SetSortingOrder(int order) {
  _canvas->SetOrder(order);
  // The avatar is drawn ten steps above its bubble, so an order of 5 puts it at 15.
  _avatarPerson->SetSortingOrder(order + kAvatarOrder);
}

}  // namespace game::castle
