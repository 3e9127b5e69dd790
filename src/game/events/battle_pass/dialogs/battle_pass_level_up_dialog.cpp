/*
 * Shows the number of a completed level as players count it, and closes on a tap that the base
 * dialog accepts.
 */
#include "game/events/battle_pass/dialogs/battle_pass_level_up_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"

namespace game::events {

REGISTER_CLASS(BattlePassLevelUpDialog);

void BattlePassLevelUpDialog::Describe(Fields<BattlePassLevelUpDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_numberChainText", &BattlePassLevelUpDialog::_numberChainText);
}

void BattlePassLevelUpDialog::Init(int chainId) {
  // Ids count from zero, so id 0 reads as 1.
  _numberChainText->SetText(std::to_string(chainId + 1));
}

bool BattlePassLevelUpDialog::ClickHandler() {
  return Dialog::ClickHandler() && Hide(true);
}

}  // namespace game::events
