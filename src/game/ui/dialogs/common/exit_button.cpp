/*
 * Shows or hides a price in hearts on a button. The number and its visibility are set separately,
 * so a change of one leaves the other alone.
 */
#include "game/ui/dialogs/common/exit_button.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"

namespace game::ui {

REGISTER_CLASS(ExitButton);

void ExitButton::Describe(Fields<ExitButton>& fields) {
  fields.Required("_button", &ExitButton::_button);
  fields.Required("_countHertsLabel", &ExitButton::_countHertsLabel);
  fields.Required("_heartsObject", &ExitButton::_heartsObject);
}

void ExitButton::SetCountHearts(int count) {
  // The minus sign is added here, so a count of 1 reads "-1".
  _countHertsLabel->SetText("-" + std::to_string(count));
}

void ExitButton::SetStateButton(bool withoutLosingHeart) {
  // The argument is inverted: true switches off both the label and the hearts.
  _countHertsLabel->Node().SetActive(!withoutLosingHeart);
  _heartsObject->SetActive(!withoutLosingHeart);
}

}  // namespace game::ui
