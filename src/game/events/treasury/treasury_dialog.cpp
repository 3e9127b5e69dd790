/*
 * Shows the treasury's rows, sells its paid side and pays out claims. Init stores the activity,
 * looks up the offer, builds a ChainItem for each treasury chain and later scrolls to the most
 * useful one. The rows call back through OnTakeFreeRewards and OnTakePaidRewards, which check the
 * claim, record it in the activity and grant its contents. Purchase and claims live in the
 * MergeActivity, so the dialog can be closed and rebuilt without losing them.
 */
#include "game/events/treasury/treasury_dialog.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/board/settings/item_settings.h"
#include "game/events/merge_activities/merge_activity.h"
#include "game/events/merge_activities/merge_activity_dialog.h"
#include "game/events/offers/offer_settings.h"
#include "game/events/offers/offers_controller.h"
#include "game/events/strip/merge_activities_controller.h"
#include "game/events/treasury/chain_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/store/purchases_manager.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/widgets/tap_to_continue.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::events {
namespace {

using Treasury::ChainItem;

constexpr char kSku[] = "com.quillmoorgames.fennimark_treasury";
// The first activity chain that gets a row, and also the offset taken off a chain id to find its
// treasury settings.
constexpr int kFirstChain = MergeActivity::FirstTreasuryActivityChainIndex;
constexpr float kRibbonTime = 0.2f;
constexpr float kResizeTime = 0.25f;

// The row that the player most needs to see has the lowest.
int GetFocusRank(const ChainItem& row) {
  // A reward waiting ranks 0, a chain still to be completed 1, a chain whose stage is not
  // available 2, and a row with nothing left to take 3.
  if (!row.IsAvailableByStage()) return 2;
  if (!row.IsCompleted()) return 1;
  return row.IsHaveRewardToTake() ? 0 : 3;
}

}  // namespace

REGISTER_CLASS(TreasuryDialog);

void TreasuryDialog::Describe(Fields<TreasuryDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_dialogRectTransform", &TreasuryDialog::_dialogRectTransform);
  fields.Required("_activityTimer", &TreasuryDialog::_activityTimer);
  fields.Required("_scrollRect", &TreasuryDialog::_scrollRect);
  fields.Required("_buyButton", &TreasuryDialog::_buyButton);
  fields.Required("_chainItemPrefab", &TreasuryDialog::_chainItemPrefab);
  fields.Required("_buyRibbon", &TreasuryDialog::_buyRibbon);
  fields.Required("_rewardAnimationParent", &TreasuryDialog::_rewardAnimationParent);
  fields.Required("_tapToContinue", &TreasuryDialog::_tapToContinue);
}

void TreasuryDialog::Init(Ref<MergeActivityDialog> mergeActivityDialog, Ref<MergeActivity> activity) {
  _mergeActivityDialog = mergeActivityDialog;
  // Hooked before the common Init and holding its own reference to the activity, so reopening does
  // not depend on this dialog's fields.
  OnHideComplete.Add({activity, [activity] { Strip().MergeActivitiesController()->OpenDialog(activity, 0, false); }});
  Init(activity);
}

void TreasuryDialog::Init(Ref<MergeActivity> activity) {
  // Must be set first: the rows and the purchase state below both read it.
  _mergeActivity = activity;
  InitOffer();
  ListenTo(_buyButton, _tapToContinue->Button());
  BuildChains();
  UpdatePurchaseState(false);
  App().StartDeferredAction(1, {this, &TreasuryDialog::FocusOnCurrentChain});
}

void TreasuryDialog::InitOffer() {
  _offerSettings = App().OffersController().GetOfferBySky(kSku);
  // Without the offer the dialog still opens and its rows still work; only buying is impossible.
  if (!_offerSettings) return shell::Log::Assert("not found offer {}", kSku);
  _offerSettings->WhenPriced({this, [this] { _buyButton->Text()->SetText(_offerSettings->PriceLabel()); }});
}

void TreasuryDialog::BuildChains() {
  // The last index is included: if it equals kFirstChain there is one row, and if it is lower
  // there are none.
  for (int id = kFirstChain; id <= _mergeActivity->GetLastTreasuryActivityChainIndex(); ++id) {
    const Ref<ChainItem> row = Instantiate(_chainItemPrefab, _scrollRect->Content());
    row->Init(this, _mergeActivity, id);
    _chainItems.push_back(row);
  }
}

void TreasuryDialog::FocusOnCurrentChain() {
  // std::ranges::min must not be given an empty range.
  if (_chainItems.empty()) return;
  Layout::RebuildNow(*_scrollRect->Content());
  // Among equal ranks the first row wins, so ranks 3, 0, 0, 2 focus the second row, the earliest
  // with a reward waiting.
  Ref<ChainItem> current = std::ranges::min(_chainItems, {}, [](Ref<ChainItem> row) { return GetFocusRank(*row); });
  // Reached when the best row has nothing left to take. Ranks 3, 3, 3 would pick the first row, so
  // the end of the list is shown instead.
  if (current->IsCompleted() && !current->IsHaveRewardToTake()) current = _chainItems.back();
  shell::ScrollRectExtensions::FocusOnItem(_scrollRect, current->Node());
}

void TreasuryDialog::Tick() {
  ClosableDialog::Tick();
  // The activity is only known after Init, so a tick before that leaves the timer alone.
  if (_mergeActivity) _activityTimer->SetTime(_mergeActivity->GetRemainingTime());
}

bool TreasuryDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!ClosableDialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _tapToContinue->Button())) Hide(true);
  if (IsPressed(selectedObj, _buyButton)) BuyProduct();
  return true;
}

std::string TreasuryDialog::GetTakeFreeRewardAdvertisingPlacement() const {
  return fmt::format("take_treasury_free_reward_{}", _mergeActivity->GetVariant().key);
}

bool TreasuryDialog::OnTakeFreeRewards(int chainId) {
  // The earlier claim is tested first so that a reward is not paid twice. Completion of the chain
  // is not tested here; ChainItem does that before it calls.
  return !_mergeActivity->CheckContainsInTakenFreeRewardsFromTreasury(chainId) && TakeRewards(chainId, true);
}

bool TreasuryDialog::OnTakePaidRewards(int chainId) {
  return _mergeActivity->GetWasBuyTreasury() && !_mergeActivity->CheckContainsInTakenPaidRewardsFromTreasury(chainId) &&
         TakeRewards(chainId, false);
}

bool TreasuryDialog::TakeRewards(int chainId, bool isFree) {
  const Ref<TreasuryChainSettings> row = MergeActivity::GetTreasurySettings()->GetChainById(chainId - kFirstChain);
  // Leaves before anything is recorded, so a chain without settings is not marked as taken.
  if (!row) return false;
  // The claim is recorded before the rewards are granted, so another call for the same side is
  // already refused while they are being paid.
  if (isFree) {
    _mergeActivity->AddTakenFreeRewardsFromTreasury(chainId);
  } else {
    _mergeActivity->AddTakenPaidRewardsFromTreasury(chainId);
  }

  for (const TreasuryChainRewardsSettings& bundle : isFree ? row->GetFreeRewards() : row->GetPaidRewards()) {
    for (const Ref<profile::RewardItemSettings>& reward : bundle.GetRewardItemSettings()) {
      // Items are granted one by one, so a count of 3 makes three calls; a simple reward gets a
      // single Grant.
      for (int i = 0; i < reward->GetCount(); ++i) GrantItem(*reward);
    }
    for (const Ref<profile::RewardsSimpleSettings>& reward : bundle.GetRewardsSimpleSettings()) reward->Grant();
  }
  return true;
}

void TreasuryDialog::GrantItem(const profile::RewardItemSettings& reward) {
  if (!_mergeActivity->IsActivityItem(reward)) return reward.Grant();
  // The activity's own item goes into its box as a serialized starting item instead of through the
  // usual grant. The box display is refreshed only if the treasury was opened from the activity's
  // dialog.
  _mergeActivity->AddItemDataInBoxItems(_mergeActivity->GetStartingItemSettings()->Serialize());
  if (_mergeActivityDialog) _mergeActivityDialog->UpdateBoxItemContent(true, true);
}

void TreasuryDialog::BuyProduct() {
  if (_mergeActivity->GetWasBuyTreasury()) return;
  if (!_offerSettings) return shell::Log::Assert("not found offer {}", kSku);

  // The purchase holds even if the dialog has gone by the time it completes.
  const auto onBought = [activity = _mergeActivity, dialog = Ref<TreasuryDialog>(this)] {
    // The purchase is stored before the dialog is tested and before the refreshes, which read it
    // to drop the ribbon and the locks.
    activity->SetWasBuyTreasury(true);
    if (!dialog) return;
    dialog->UpdatePurchaseState(true);
    dialog->UpdateChainsRewardMarkers(true);
  };
  App().PurchasesManager().BuyProduct(_offerSettings->Sku(), {_mergeActivity, onBought}, {});
}

void TreasuryDialog::UpdatePurchaseState(bool smoothly) {
  const bool isBought = _mergeActivity->GetWasBuyTreasury();
  ui::Pop(!isBought, smoothly, kRibbonTime).ScaleX(_buyRibbonLtd, _buyRibbon, isBought ? 0 : 1);
  isBought ? _tapToContinue->Hide(smoothly, kRibbonTime) : _tapToContinue->Show(smoothly, kRibbonTime);

  // The width is kept and only the height moves, starting from the current size: a purchase takes
  // it from 1774 to 1645, as the ribbon and the tap prompt change over.
  const Vec2 size = _dialogRectTransform->Size();
  const auto setHeight = [this, width = size.x](float height) { _dialogRectTransform->SetSize({width, height}); };
  ui::Transition{smoothly, kResizeTime, 0, Ease::InOutCubic}.Value(
      _heightLtd, this, size.y, isBought ? PurchasedDialogHeight : NotPurchasedDialogHeight, {this, setHeight});
}

void TreasuryDialog::UpdateChainsRewardMarkers(bool smoothly) {
  // Every row is refreshed because one purchase unlocks the paid side of all of them.
  for (const Ref<ChainItem>& row : _chainItems) row->UpdateRewardMarkers(smoothly);
}

}  // namespace game::events
