/*
 * Moves, scales and fades an icon, either at once or by a tween that LtdManager keeps under the
 * name "move", "scale" or "alpha". Changes under different names run side by side, while those
 * under one name replace each other. Local, global and curved moves all share "move".
 */
#include "game/ui/items/flying_icon.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "game/shell/helpers/common_functions.h"

namespace game::ui {

void FlyingIcon::Describe(Fields<FlyingIcon>& fields) {
  fields.Base<SortedView>();
  fields.Optional("_canvasGroup", &FlyingIcon::_canvasGroup);
}

void FlyingIcon::SetLocalPosition(Vec2 position) {
  // A move still running would pull the icon away from the new place in its next step.
  _ltd.TryCancelLtd("move");
  Node().SetLocalPosition(position);
}

void FlyingIcon::SetGlobalPosition(Vec2 position) {
  _ltd.TryCancelLtd("move");
  Node().SetWorldPosition(position);
}

void FlyingIcon::MoveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, Ease easy) {
  _ltd.Play("move", Tween::MoveLocal(this, position, time).Delay(delay).Ease(easy), onComplete);
}

void FlyingIcon::MoveCurveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, float angle,
                                          float curveLenght, Ease easy) {
  // The curve begins where the icon is at the time of the call, not where it is when the delay
  // ends.
  const std::vector<Vec2> curve =
      shell::CommonFunctions::BuildFlyCurve(Node().LocalPosition(), position, angle, curveLenght);
  _ltd.Play("move", Tween::MoveLocalAlong(this, curve, time).Delay(delay).Ease(easy), onComplete);
}

void FlyingIcon::SetScale(Vec2 scale) {
  _ltd.TryCancelLtd("scale");
  Node().SetLocalScale(scale);
}

void FlyingIcon::SetScale(Vec2 scale, float time, float delay, Action onComplete, Ease easy) {
  _ltd.Play("scale", Tween::Scale(this, scale, time).Delay(delay).Ease(easy), onComplete);
}

void FlyingIcon::SetAlpha(float alpha) {
  _ltd.TryCancelLtd("alpha");
  _canvasGroup->SetAlpha(alpha);
}

void FlyingIcon::SetAlpha(float alpha, float time, float delay, Action onComplete, Ease easy) {
  // The completion still runs without a group, so a caller that waits for it can go on.
  if (!_canvasGroup) return onComplete();
  _ltd.Play("alpha", Tween::Alpha(_canvasGroup, alpha, time).Delay(delay).Ease(easy), onComplete);
}

}  // namespace game::ui
