/*
 * Lets another object carry the key about: it can be moved under a new parent, scaled and flown
 * along a curve, with the drawing order overridden meanwhile.
 */
#include "game/events/merge_activities/key_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/shell/helpers/common_functions.h"

namespace game::events {

REGISTER_CLASS(KeyItem);

void KeyItem::Describe(Fields<KeyItem>& fields) {
  fields.Base<SortedView>();
  fields.Required("_root", &KeyItem::_root);
}

void KeyItem::SetEnableOverrideSorting(bool value) {
  _canvas->SetOverrideSorting(value);
}

void KeyItem::SetParent(NodeRef parent) {
  _root->SetParent(parent);
  _root->SetName("KeyItem");
  // A new parent may have another scale, so the key's own is set back to 1.
  _root->SetLocalScale(1);
}

void KeyItem::SetScaleRoot(float scale, float time, float delay, Action onComplete, Ease ease) {
  // Scaling and moving run under separate names, so the key can do both at once.
  _ltdManager.Play("scale", Tween::Scale(_root, scale, time).Delay(delay).Ease(ease), onComplete);
}

void KeyItem::MoveRootCurveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, float angle,
                                           float curveLenght, Ease ease) {
  // The curve is built in the parent's space, so SetParent must come before the flight.
  const auto path = shell::CommonFunctions::BuildFlyCurve(_root->LocalPosition(), position, angle, curveLenght);
  _ltdManager.Play("move", Tween::MoveLocalAlong(_root, path, time).Delay(delay).Ease(ease), onComplete);
}

}  // namespace game::events
