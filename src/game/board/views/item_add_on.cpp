/*
 * Shows and hides a small sign by running a scale and a fade side by side, each on its own tween.
 * ScaledPart decides which object the scale works on. A blinking add-on scales its image there,
 * while its pulse scales the root, so the two are animated apart.
 */
#include "game/board/views/item_add_on.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/ui/animation/transition.h"

namespace game::board {

namespace {
constexpr float kTime = 0.2f;
constexpr float kHiddenScale = 0.5f;
constexpr float kBlinkScale = 0.9f;
}  // namespace

REGISTER_CLASS(EnergyObject);
REGISTER_CLASS(GearObject);
REGISTER_CLASS(TransitionObject);

void ItemAddOn::Describe(Fields<ItemAddOn>& fields) {
  fields.Required("_rectTransform", &ItemAddOn::_rectTransform);
  fields.Required("_root", &ItemAddOn::_root);
  fields.Required("_canvasGroup", &ItemAddOn::_canvasGroup);
}

// The scale and the fade take equally long, so the later of the two carries the completion.
void ItemAddOn::Show(bool smoothly, float delay, Action onComplete) {
  _isShow = true;
  SetScale(1, smoothly, kTime, delay, {}, Ease::OutBack);
  SetAlpha(1, smoothly, kTime, delay, onComplete, Ease::OutBack);
}

void ItemAddOn::Hide(bool smoothly, Action onComplete) {
  _isShow = false;
  // Shrinks to half only; it is the fade to zero that makes the sign disappear.
  SetScale(kHiddenScale, smoothly, kTime, 0, {}, Ease::InBack);
  SetAlpha(0, smoothly, kTime, 0, onComplete, Ease::InBack);
}

void ItemAddOn::Remove(bool smoothly) {
  // The destruction hangs on the end of the fade, so without `smoothly` the node is destroyed
  // during this call.
  Hide(smoothly, {this, [this] { Destroy(Node()); }});
}

void ItemAddOn::SetScale(float scale, bool smoothly, float time, float delay, Action onComplete, Ease ease) {
  ui::Transition{smoothly, time, delay, ease}.Scale(_scaleLtd, ScaledPart(), kOne * scale, onComplete);
}

void ItemAddOn::SetAlpha(float alpha, bool smoothly, float time, float delay, Action onComplete, Ease ease) {
  ui::Transition{smoothly, time, delay, ease}.Alpha(_alphaLtd, _canvasGroup, alpha, onComplete);
}

void BlinkingAddOn::Describe(Fields<BlinkingAddOn>& fields) {
  fields.Base<ItemAddOn>();
  fields.Required("_image", &BlinkingAddOn::_image);
}

SceneObject& BlinkingAddOn::ScaledPart() const {
  return _image->Node();
}

void BlinkingAddOn::Blink() {
  // The pulse swings between the size it starts from and 0.9, so a restart halfway through must
  // begin from full size again.
  _root->SetLocalScale(1);
  _ltdManager.Play("scale_root", Tween::Scale(_root, kBlinkScale, kTime).PingPong());
}

void BlinkingAddOn::StopBlink() {
  // Shares the pulse's key, and brings the root back to 1 from whatever size the pulse has left it
  // at.
  _ltdManager.Play("scale_root", Tween::Scale(_root, 1, kTime));
}

}  // namespace game::board
