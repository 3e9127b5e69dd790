/*
 * Spreads places evenly along an arc round the object. An index becomes an angle and the angle a
 * world position, from which the local one is derived.
 */
#include "game/ui/decorations/objects_on_curve.h"

#include "engine/core/class_registry.h"
#include "game/shell/helpers/common_functions.h"

namespace game::ui {

REGISTER_CLASS(ObjectsOnCurve);

void ObjectsOnCurve::Describe(Fields<ObjectsOnCurve>& fields) {
  fields.Required("_radius", &ObjectsOnCurve::_radius);
  fields.Required("_stepAngle", &ObjectsOnCurve::_stepAngle);
  fields.Optional("_direction", &ObjectsOnCurve::_direction);
  fields.Optional("_centerPos", &ObjectsOnCurve::_centerPos);
}

Vec2 ObjectsOnCurve::GetGlobalPosition(int countObjects, int indexNumber) const {
  // Counts steps from the middle of the row: three objects get -1, 0 and 1, two get -0.5 and 0.5.
  // One alone gets 0, the direction itself.
  const float steps = countObjects > 1 ? static_cast<float>(indexNumber) - static_cast<float>(countObjects - 1) / 2 : 0;
  return shell::CommonFunctions::CalculatePointB(Node().WorldPosition() + _centerPos, _radius * Node().WorldScale().x,
                                                 _direction + _stepAngle * steps);
}

Vec2 ObjectsOnCurve::GetLocalPosition(int countObjects, int indexNumber) const {
  return Node().ToLocal(GetGlobalPosition(countObjects, indexNumber));
}

}  // namespace game::ui
