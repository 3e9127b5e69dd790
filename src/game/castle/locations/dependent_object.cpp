/*
 * Reads and writes the pose name of a part of the scenery in the player's profile, under the
 * location's id and the object's name. Nothing is cached here, so each call goes to the profile.
 */
#include "game/castle/locations/dependent_object.h"

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "game/castle/locations/location.h"
#include "game/castle/locations/location_settings.h"
#include "game/profile/user.h"

namespace game::castle {

REGISTER_CLASS(DependentObject);

void DependentObject::Describe(Fields<DependentObject>& fields) {
  fields.Optional("_objectName", &DependentObject::_objectName);
  fields.Optional("_parentLocation", &DependentObject::_parentLocation);
  fields.Operation("SetSpecialStay", &DependentObject::SetSpecialStay);
}

void DependentObject::SetSpecialStay(const std::string& stayName) {
  // The name is lowered here and in both readers alike, so "Vase" and "vase" share one record;
  // changing one place alone would lose stored poses.
  Player().SaveSpecialStayLocationObject(LocationId(), AsciiLower(_objectName), stayName);
}

bool DependentObject::IsHaveSpecialStay() const {
  return Player().IsHaveSpecialStayLocationObject(LocationId(), AsciiLower(_objectName));
}

std::string DependentObject::GetSpecialStay() const {
  return Player().GetSpecialStayLocationObject(LocationId(), AsciiLower(_objectName));
}

int DependentObject::LocationId() const {
  // The location must be set, by Init or by the field, before a pose is read or saved.
  return _parentLocation->LocationSettings()->Id();
}

}  // namespace game::castle
