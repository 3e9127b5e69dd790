/*
 * Links each battle pass with its strip button and with its start and end dialogs. `Init` fills
 * one slot per pass, and the other methods walk those slots or search them. A state change in one
 * pass makes the controller go over all of them, first for dialogs and then for buttons. The
 * dialog check queues itself while another dialog is open, and the end of a season leads to either
 * a reward dialog or a closing offer.
 */
#include "game/events/strip/battle_pass_activities_controller.h"

#include "game/board/generators/game_screen.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/battle_pass/dialogs/battle_pass_end_dialogs.h"
#include "game/events/battle_pass/dialogs/battle_pass_info_dialog.h"
#include "game/events/strip/battle_pass_activity_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::events::strip {

void BattlePassActivitiesController::Init() {
  const auto passes = events::BattlePassActivitiesController::Instance();
  _slots = {{*passes->christmas, {}},
            {*passes->easterPreparations, {}},
            {*passes->halloween, {}},
            {*passes->foolsKing, {}},
            {*passes->newMoon, {}}};
  // Each button is set without animation before its listener is added, so passes that are already
  // running have theirs at once.
  for (Slot& slot : _slots) {
    UpdateStateItem(slot, false);
    slot.pass->OnChangeState.Add({this, &BattlePassActivitiesController::OnChangeState});
  }
}

void BattlePassActivitiesController::OnReadyForInteraction() {
  for (const Slot& slot : _slots) CheckNeedOpenDialogs(slot.pass, 0);
}

// The event does not say which pass has changed, so each slot is checked again. For an unchanged
// pass this has to be harmless, which is why a button is created only when the slot has none.
void BattlePassActivitiesController::OnChangeState() {
  OnReadyForInteraction();
  for (Slot& slot : _slots) UpdateStateItem(slot, true);
}

void BattlePassActivitiesController::UpdateStateItem(Slot& slot, bool smoothly) {
  if (slot.pass->IsActive()) {
    if (!slot.item) {
      // The name of the pass's event type is part of the scene path: renaming the enumerator means
      // renaming the item there too.
      slot.item = Strip().CreateEventItem<BattlePassActivityItem>(
          orders::SlotType::kBattlePassActivities,
          fmt::format("Scene/Screens/Game/Events/BattlePassActivities/{}Item", EnumName(slot.pass->GetTypeEvent())),
          [&](BattlePassActivityItem& item) { item.Init(this, slot.pass); });
    }
    if (slot.item) Strip().ShowEventItem(slot.item, smoothly);
  } else if (const Ref<BattlePassActivityItem> item = slot.item) {
    // Destroying the node is left to the callback given to `HideEventItem`. The callback holds the
    // item by value, so it does not depend on the slot.
    Strip().HideEventItem(item, smoothly, {item, [item] { Destroy(item->Node()); }});
  }
  if (!slot.pass->HasBoardItems()) Strip().TasksController()->UpdateTasksWidgets();
}

bool BattlePassActivitiesController::CheckNeedOpenDialogs(Ref<BattlePass> pass, float delay) {
  if (!board::BoardScreen().IsEnable() || !board::BoardScreen().IsReadyForInteraction()) return false;
  const auto retry = [this, pass] { return CheckNeedOpenDialogs(pass, ui::DialogsController::kQueuedDelay); };
  // The queue is asked before the pass's state, so a pass may be queued while inactive; the retry
  // repeats each test and then opens nothing.
  if (Dialogs().QueueIfBusy({this, retry}, pass->GetVariant().key) || !pass->IsActive()) return false;
  // The info notice goes before the end dialog. A finished pass with the flag still up shows the
  // notice now, and its ending needs another call.
  if (pass->GetNeedOpenInfoDialog()) {
    Dialogs().Open<BattlePassInfoDialog>(pass->GetVariant().infoDialog, delay, pass);
    return true;
  }
  if (pass->GetTypeState() != BattlePass::TypeState::Finished) return false;
  OpenFinished(pass, delay);
  return true;
}

// Uncollected rewards come first: with 3 waiting, the reward dialog opens and the closing offer is
// not even considered. With none, a pass that deserves the offer gets it, and any other opens the
// reward dialog with an empty list.
void BattlePassActivitiesController::OpenFinished(Ref<BattlePass> pass, float delay) {
  const BattlePass::RewardList rewards = pass->GetAvailableRewardSettings();
  if (rewards.empty() && pass->DeservesClosingOffer()) {
    BattlePassGoldenPassOfferDialog::Open(pass, pass->GetAvailablePaidRewardSettings(), delay);
  } else {
    Dialogs().Open<BattlePassAvailableRewardDialog>(pass->GetVariant().rewardDialog, delay, pass, rewards);
  }
}

// The same screen opens whichever pass's button was tapped.
void BattlePassActivitiesController::ClickOnBattlePassItem() {
  App().MainScene()->ScreensController->ChangeScreenById(shell::ScreensController::kEventsScreen, false, true);
}

// None without an assertion means that the pass is known but has no button; the assertion is for a
// type that has no slot.
Ref<BattlePassActivityItem> BattlePassActivitiesController::GetBattlePassActivityItemByType(TypeEvent type) const {
  for (const Slot& slot : _slots) {
    if (slot.pass->GetTypeEvent() == type) return slot.item;
  }
  shell::Log::Assert();
  return nullptr;
}

Ref<BattlePassActivityItem> BattlePassActivitiesController::GetActiveIcon() const {
  const Ref<BattlePass> pass = events::BattlePassActivitiesController::Instance()->GetActiveBattlePass();
  // With no active pass the search is skipped, so this ordinary case does not raise its assertion.
  return pass ? GetBattlePassActivityItemByType(pass->GetTypeEvent()) : nullptr;
}

}  // namespace game::events::strip
