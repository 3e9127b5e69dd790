/*
 * Adds to its object's world angle on each tick.
 */
#include "game/ui/decorations/rotate_object.h"

#include "engine/core/class_registry.h"
#include "engine/core/time.h"

namespace game::ui {

REGISTER_CLASS(RotateObject);

void RotateObject::Describe(Fields<RotateObject>& fields) {
  fields.Required("_speed", &RotateObject::_speed);
}

void RotateObject::Tick() {
  // Scaled by the time passed, so a speed of 90 gives 9 degrees over 0.1 seconds.
  Node().SetWorldAngle(Node().WorldAngle() + _speed * Time::Delta());
}

}  // namespace game::ui
