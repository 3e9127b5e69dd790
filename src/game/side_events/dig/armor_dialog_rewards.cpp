/*
 * Takes a board from its last uncovered piece to the dialog that follows. The state of the dig
 * changes first: the piece is reported to the activity, and once all are found the rewards are
 * granted and the dig moves on, before any animation starts. The flight, the progress bar, the
 * chest dialog and the white curtain then run as a chain of callbacks, each starting the next.
 */
#include "game/events/strip/armor_activities_controller.h"
#include "game/hud/rewards/chest_reward_dialog.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/side_events/dig/armor_activity.h"
#include "game/side_events/dig/armor_dialog.h"
#include "game/side_events/dig/armor_item.h"
#include "game/side_events/dig/armor_item_slot.h"
#include "game/side_events/dig/armor_items_container.h"
#include "game/side_events/dig/armor_reward_panel.h"
#include "game/side_events/dig/armor_settings.h"
#include "game/side_events/dig/armor_slot_items_container.h"
#include "game/side_events/dig/armor_stage_reward_item.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/fade.h"

namespace game::side_events {
namespace {

constexpr float kCurtainInTime = 0.6f;
constexpr float kCurtainOutTime = 1;

}  // namespace

void ArmorDialog::OpenArmorItems(const std::shared_ptr<ArmorItemData>& piece) {
  _activity->FoundItem(piece);
  // Comes before the slot and the picture are looked up, so a piece that lacks either still counts
  // and can complete the board.
  TryApplyRewards();

  const Ref<ArmorItemSlot> slot = _armorSlotItemsContainer->GetItemSlot(*piece);
  const Ref<ArmorItem> item = _armorItemsContainer->GetItem(piece);
  // Without a flight there is no landing to call back, so the chain is carried on by hand.
  // Otherwise a last piece without a picture would leave the dialog waiting for its rewards.
  if (!slot || !item) return UpdateStay();
  _updateStateNow = true;
  slot->SetItem(item, {this, &ArmorDialog::UpdateStay});
}

void ArmorDialog::TryApplyRewards() {
  // The flag keeps the payment to one run: after the move below, the activity would answer for the
  // next board.
  if (_isBoardComplete || !_activity->CheckAllArmorItemsFound()) return;
  _isBoardComplete = true;
  // The amounts first, and the counters stay for the chest dialog that presents them to bring up as it leaves.
  const Ref<ArmorBoardSettings> board = _activity->GetCurrentBoard();
  for (const Ref<profile::RewardsSimpleSettings>& amount : board->GetRewardsSimpleSettings()) amount->Grant(false);
  for (const Ref<profile::RewardItemSettings>& item : board->GetRewardItemSettings()) item->Grant(false);
  if (_activity->IsLastBoard()) {
    _activity->SetLastChance(ArmorActivity::kLastChanceUsed);
  } else {
    _activity->MoveToNextBoard();
  }
}

void ArmorDialog::UpdateStay() {
  _armorSlotItemsContainer->TryUpdateCounter(true);
  _updateStateNow = true;
  UpdateFoundItemsProgress(true, {this, [this] {
                                    _updateStateNow = false;
                                    if (_isBoardComplete) OpenRewardDialog();
                                  }});
}

void ArmorDialog::OpenRewardDialog() {
  // Two pieces freed by one move land separately, and both may find the board complete. The first
  // opens the dialog, the second stops here.
  if (std::exchange(_rewardDialogWasOpened, true)) return;
  const auto chest = Dialogs().CreateDialog(ui::TypeDialog::ChestReward).As<hud::ChestRewardDialog>();
  if (!chest) return ChangeBehindCurtain();
  if (_stageRewardItem == _armorStageMainRewardItem) {
    chest->InitArmorFinalReward({_stageRewardItem->Rewards()}, _stageRewardItem);
  } else {
    chest->InitArmorMediumReward({_stageRewardItem->Rewards()}, _stageRewardItem);
  }
  chest->OnHideComplete.Add({this, &ArmorDialog::ChangeBehindCurtain});
  chest->Show(0);
}

void ArmorDialog::ChangeBehindCurtain() {
  const Ref<ui::Fade> curtain = App().MainScene()->GlobalWhiteFade;
  const auto change = [curtain, dialog = Ref<ArmorDialog>(this)] {
    curtain->DisableFade(kCurtainOutTime);
    if (!dialog) return;
    // The request waits in the queue until this dialog has gone.
    Strip().ArmorActivitiesController()->OpenDigDialogs(0, false, true);
    dialog->HideImmediately(true);
  };
  // The callback is bound to the curtain, not to this dialog. It lifts the curtain before it tests
  // the dialog, so the screen does not stay white when the dialog has gone.
  curtain->EnableFade(1, kCurtainInTime, 0, {curtain, change});
}

void ArmorDialog::OpenRewardsPanel(Ref<ArmorStageRewardItem> stageItem) {
  if (_rewardsPanel) return;
  _rewardsPanel = Assets::Instantiate<ArmorRewardPanel>("Dialogs/Dig/RewardsPanel", stageItem->Dummy());
  _rewardsPanel->Init(this, stageItem->Rewards());
  _rewardsPanel->Hide(false);
  _rewardsPanel->Show(true);
}

void ArmorDialog::RemoveRewardsPanel() {
  if (!_rewardsPanel) return shell::Log::Assert();
  // Until hiding ends the panel still counts as open, and a request for another is ignored.
  _rewardsPanel->Hide(true, {this, [this] { Destroy(_rewardsPanel->Node()); }});
}

}  // namespace game::side_events
