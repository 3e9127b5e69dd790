/*
 * Registers the class and its two required references; the switching is inline in the header,
 * where an active `_checker` means off.
 */
#include "game/profile/dialogs/options_button.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"

namespace game::profile {

REGISTER_CLASS(OptionsButton);

void OptionsButton::Describe(Fields<OptionsButton>& fields) {
  fields.Required("_button", &OptionsButton::_button);
  fields.Required("_checker", &OptionsButton::_checker);
}

}  // namespace game::profile
