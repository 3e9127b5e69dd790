/*
 * Binds the three parts of the button to their described fields, all required, so that the getters
 * can hand them to an owner.
 */
#include "game/ui/buttons/custom_button.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace game::ui {

REGISTER_CLASS(CustomButton);

void CustomButton::Describe(Fields<CustomButton>& fields) {
  fields.Required("_button", &CustomButton::_button);
  fields.Required("_image", &CustomButton::_image);
  fields.Required("_text", &CustomButton::_text);
}

}  // namespace game::ui
