/*
 * Runs the dialog that sells the golden pass. Init prepares the buy button through the base and
 * hides the continue button, which appears once the dialog is fully shown and shrinks away again
 * as it hides.
 */
#include "game/events/battle_pass/dialogs/battle_pas_golden_pass_dialog.h"

#include "engine/core/class_registry.h"
#include "game/ui/buttons/animated_button.h"

namespace game::events {

REGISTER_CLASS(BattlePasGoldenPassDialog);

void BattlePasGoldenPassDialog::Describe(Fields<BattlePasGoldenPassDialog>& fields) {
  fields.Base<BattlePassDialog>();
  fields.Required("_buyButton", &BattlePasGoldenPassDialog::_buyButton);
  fields.Required("_continueButton", &BattlePasGoldenPassDialog::_continueButton);
}

void BattlePasGoldenPassDialog::Init(Ref<BattlePass> battlePass) {
  InitSeason(battlePass);
  InitBuyButton(_buyButton);
  ListenTo(_continueButton);
  _continueButton->HideScale(false);
}

void BattlePasGoldenPassDialog::OnShownComplete() {
  _continueButton->ShowScale(true);
}

void BattlePasGoldenPassDialog::WhenHiding() {
  _continueButton->HideScale(true);
}

bool BattlePasGoldenPassDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _buyButton)) {
    // The dialog stays open until the purchase reports back, so it is still there if the player
    // does not buy.
    BuyGoldenPass({this, [this] { Hide(true); }});
  } else if (IsPressed(selectedObj, _continueButton)) {
    // Declining counts as having seen the tutorial, just as SetIsGoldPassPurchased does.
    _battlePass->SetWasShownTutorialBuyGoldenPass(true);
    Hide(true);
  }
  return true;
}

}  // namespace game::events
