/*
 * Shows a season's announcement with a running timer. Init notes whether this is the first showing
 * and clears the mark on the pass. The note is kept in the dialog until it hides, when it decides
 * whether the season's button on the strip blinks.
 */
#include "game/events/battle_pass/dialogs/battle_pass_info_dialog.h"

#include "engine/core/class_registry.h"
#include "game/events/strip/battle_pass_activities_controller.h"
#include "game/events/strip/battle_pass_activity_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::events {

namespace {

// Over the banner, and over the furniture where there is some.
constexpr int kTimerOrder = 15;
constexpr int kTimerOverFurnitureOrder = 16;
constexpr float kBlinkDelay = 0.5f;

}  // namespace

REGISTER_CLASS(BattlePassInfoDialog);

void BattlePassInfoDialog::Describe(Fields<BattlePassInfoDialog>& fields) {
  fields.Base<BattlePassDialog>();
  fields.Required("_continueButton", &BattlePassInfoDialog::_continueButton);
  fields.Required("_activityTimer", &BattlePassInfoDialog::_activityTimer);
}

void BattlePassInfoDialog::Init(Ref<BattlePass> battlePass) {
  InitSeason(battlePass);
  // Read before it is cleared, since WhenHiding could no longer learn it from the pass. Clearing
  // it here rather than on closing means the first showing counts even if the dialog is never
  // closed.
  _needBlinkIcon = battlePass->GetNeedOpenInfoDialog();
  if (_needBlinkIcon) battlePass->SetNeedOpenInfoDialog(false);
  ListenTo(_continueButton);
  _activityTimer->SetSortingLayerAndOrder(
      GetSortingLayer(), GetSortingOrder() + (HasFurniture() ? kTimerOverFurnitureOrder : kTimerOrder));
}

void BattlePassInfoDialog::Tick() {
  BattlePassDialog::Tick();
  // A tick may come before Init has set the pass.
  if (_battlePass) _activityTimer->SetTime(_battlePass->GetRemainingTime());
}

bool BattlePassInfoDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _continueButton)) Hide(true);
  return true;
}

void BattlePassInfoDialog::WhenHiding() {
  if (!_needBlinkIcon) return;
  const auto item =
      Strip().BattlePassActivitiesController()->GetBattlePassActivityItemByType(_battlePass->GetTypeEvent());
  // The strip may have no button for this season, and then there is nothing to blink.
  if (item) item->PlayBlink(kBlinkDelay);
}

}  // namespace game::events
