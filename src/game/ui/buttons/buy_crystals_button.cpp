/*
 * Shows or hides a price label and a crystal, each of them only if it was assigned. Both forms of
 * `SetPrice` and `SetFree` end in `ShowPrice`, which switches the two together. The text is
 * written afterwards.
 */
#include "game/ui/buttons/buy_crystals_button.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/ui/buttons/animated_button.h"

namespace game::ui {

REGISTER_CLASS(BuyCrystalsButton);

void BuyCrystalsButton::Describe(Fields<BuyCrystalsButton>& fields) {
  fields.Required("_button", &BuyCrystalsButton::_button);
  fields.Optional("_priceLabel", &BuyCrystalsButton::_priceLabel);
  fields.Optional("_crystalObject", &BuyCrystalsButton::_crystalObject);
  fields.Optional("_animatedButton", &BuyCrystalsButton::_animatedButton);
}

void BuyCrystalsButton::SetPrice(std::string_view price) {
  ShowPrice(true);
  if (_priceLabel) _priceLabel->SetText(price);
}

void BuyCrystalsButton::SetFree(std::string_view text) {
  SetPrice(text);
  // Has to follow `SetPrice`, which switches the crystal on again.
  if (_crystalObject) _crystalObject->SetActive(false);
}

void BuyCrystalsButton::ShowPrice(bool isShown) {
  if (_priceLabel) _priceLabel->Node().SetActive(isShown);
  if (_crystalObject) _crystalObject->SetActive(isShown);
}

}  // namespace game::ui
