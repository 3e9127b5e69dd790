/*
 * Decides whether a person can place orders now, and for which item groups. Names are lowered
 * once, on loading, and later checks rely on that; availability is worked out afresh from the
 * profile's flags on each call.
 */
#include "game/orders/data/person_settings.h"

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::orders {

REGISTER_CLASS(PersonSettings);

void PersonSettings::Describe(Fields<PersonSettings>& fields) {
  fields.Required("_personName", &PersonSettings::_personName);
  fields.Optional("_availableAfterFlag", &PersonSettings::_availableAfterFlag);
  fields.Optional("_disableAfterFlag", &PersonSettings::_disableAfterFlag);
  fields.Required("_compatibleGroups", &PersonSettings::_compatibleGroups);
}

// The two flag names are not lowered: they are looked up just as they were written.
void PersonSettings::WhenLoaded() {
  _personName = AsciiLower(_personName);
  for (std::string& group : _compatibleGroups) group = AsciiLower(group);
}

// Pass groupName in lower case, since it is not lowered here while the stored groups are.
bool PersonSettings::IsCompatibleWith(std::string_view groupName) const {
  return shell::ListExtensions::Contains(_compatibleGroups, groupName);
}

// Without an arrival flag the person is there from the start, and without a leaving flag never
// goes. If the profile has both flags, leaving wins.
bool PersonSettings::IsAvailable() const {
  const bool hasArrived = _availableAfterFlag.empty() || Player().IsHaveFlag(_availableAfterFlag);
  const bool hasLeft = !_disableAfterFlag.empty() && Player().IsHaveFlag(_disableAfterFlag);
  return hasArrived && !hasLeft;
}

}  // namespace game::orders
