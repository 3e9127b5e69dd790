/*
 * Describes what an object costs and how its builder looks, and derives from its asset name the
 * profile flag that marks it as built. PlainName brings scene objects and settings assets to one
 * form, so that they can be matched.
 */
#include "game/castle/locations/location_object_settings.h"

#include <fmt/core.h>

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/story/persons_dialog_content.h"

namespace game::castle {

REGISTER_CLASS(LocationObjectSettings);
REGISTER_CLASS(BuildObjectSettings);
REGISTER_CLASS(PersonObjectSettings);

std::string PlainName(std::string_view name) {
  // The suffix is removed before lowering, while its capital C still matches: "Gate(Clone)"
  // becomes "gate".
  return AsciiLower(ReplaceAll(name, "(Clone)", ""));
}

void LocationObjectSettings::Describe(Fields<LocationObjectSettings>& fields) {
  fields.Required("parentLocationSettings", &LocationObjectSettings::parentLocationSettings);
  fields.Optional("_builderTextId", &LocationObjectSettings::_builderTextId).CheckedAs("text");
  fields.Optional("_cost", &LocationObjectSettings::_cost);
  fields.Optional("_flagAfterBuild", &LocationObjectSettings::_flagAfterBuild);
  fields.Optional("_builderTargetName", &LocationObjectSettings::_builderTargetName);
  fields.Optional("_builderDragName", &LocationObjectSettings::_builderDragName);
  fields.Optional("_openBuilderToRight", &LocationObjectSettings::_openBuilderToRight);
}

std::string LocationObjectSettings::GetFlagAfterBuild() const {
  // Object "Gate" in location 3 gives "location_3_gate". Renaming the asset or changing the id
  // changes the flag, and builds saved under the old one are no longer found.
  return fmt::format("location_{}_{}", parentLocationSettings->Id(), GetName());
}

std::string LocationObjectSettings::GetBuilderTargetName() const {
  // An asset may hold an empty name, which means the same as the default.
  return _builderTargetName.empty() ? std::string(kDefaultTarget) : _builderTargetName;
}

void BuildObjectSettings::Describe(Fields<BuildObjectSettings>& fields) {
  fields.Base<LocationObjectSettings>();
  fields.Optional("_personsDialogAfterBuild", &BuildObjectSettings::_personsDialogAfterBuild);
}

void PersonObjectSettings::Describe(Fields<PersonObjectSettings>& fields) {
  fields.Base<LocationObjectSettings>();
  fields.Required("_personsDialog", &PersonObjectSettings::_personsDialog);
}

}  // namespace game::castle
