/*
 * Copies the target's world position to this object in `LateTick`, and leaves the object where it
 * is without a target.
 */
#include "game/ui/decorations/object_mover_to_target.h"

#include "engine/core/class_registry.h"

namespace game::ui {

REGISTER_CLASS(ObjectMoverToTarget);

void ObjectMoverToTarget::Describe(Fields<ObjectMoverToTarget>& fields) {
  fields.Optional("_target", &ObjectMoverToTarget::_target);
}

void ObjectMoverToTarget::LateTick() {
  if (_target) Node().SetWorldPosition(_target->WorldPosition());
}

}  // namespace game::ui
