/*
 * Builds one row of the treasury and handles taking its free and paid rewards. Init fixes whether
 * the chain is completed and whether the free reward needs an advertisement, then creates the slot
 * and both sides and sets their marks. A press passes the row's own checks, goes to the
 * TreasuryDialog, which records and pays the claim, and only then plays the animation. The marks
 * are worked out from the activity's records, so they must be refreshed after a claim or a
 * purchase.
 */
#include "game/events/treasury/chain_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout.h"
#include "game/board/settings/item_settings.h"
#include "game/events/merge_activities/merge_activity.h"
#include "game/events/merge_activities/slot_item.h"
#include "game/events/treasury/treasury_dialog.h"
#include "game/events/treasury/treasury_reward_item.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/purchase/advertising_state_visualizer.h"
#include "game/ui/widgets/counter.h"

namespace game::events::Treasury {
namespace {

constexpr float kMarkTime = 0.2f;
// Views leave one after another: the first at 0, the second at 0.1, the third at 0.2.
constexpr float kTakeInterval = 0.1f;
constexpr float kSlotScale = 0.9f;
// A container starts with its plate and the plate's shine.
constexpr int kFirstViewIndex = 2;

}  // namespace

void RewardSide::Describe(Fields<RewardSide>& fields) {
  fields.Required("container", &RewardSide::container);
  fields.Required("takeMarker", &RewardSide::takeMarker);
  fields.Required("checker", &RewardSide::checker);
  fields.Required("takeButton", &RewardSide::takeButton);
}

void RewardSide::Build(const TreasuryRewards& rewards, Ref<board::ItemSettings> activityItem) {
  // The scales must be saved before the first UpdateMarks, which may shrink the objects to zero;
  // saved later, they could be zero and the marks would never grow back.
  initTakeMarkerScale = takeMarker->LocalScale();
  initCheckerScale = checker->LocalScale();
  for (const TreasuryChainRewardsSettings& bundle : rewards) {
    for (const Ref<profile::RewardItemSettings>& reward : bundle.GetRewardItemSettings()) {
      views.push_back(
          TreasuryRewardItem::Create(GetTreasuryItem(*reward, activityItem), reward->GetCount(), container));
    }
    for (const Ref<profile::RewardsSimpleSettings>& reward : bundle.GetRewardsSimpleSettings()) {
      views.push_back(TreasuryRewardItem::Create(reward->GetTypeReward(), reward->GetCount(), container));
    }
  }
  // Each view goes to the same index and pushes back those placed before it: A, B, C end up as C,
  // B, A in the container, while `views` keeps A, B, C.
  for (const Ref<TreasuryRewardItem>& view : views) view->Node().SetSiblingIndex(kFirstViewIndex);
  Layout::RebuildNow(*container);
}

void RewardSide::UpdateMarks(bool canTake, bool isTaken, bool smoothly) {
  ui::Pop(canTake, smoothly, kMarkTime).ScaleX(takeMarkerLtd, takeMarker, canTake ? initTakeMarkerScale.x : 0);
  ui::Pop(isTaken, smoothly, kMarkTime).Scale(checkerLtd, checker, isTaken ? initCheckerScale : kZero);
}

void RewardSide::PlayTakeReward(Ref<SceneObject> animationParent, Action onComplete) const {
  // One callback is shared by all views, so `onComplete` is tied to the whole side and not to its
  // first reward.
  const Action onTaken = shell::AfterAll(views.size(), std::move(onComplete));
  for (int i = 0; i < std::ssize(views); ++i) views[i]->TakeReward(i * kTakeInterval, onTaken, animationParent);
}

REGISTER_CLASS_AS(ChainItem, "Treasury.ChainItem");

void ChainItem::Describe(Fields<ChainItem>& fields) {
  fields.Required("_foundItemDummy", &ChainItem::_foundItemDummy);
  fields.Required("_free", &ChainItem::_free);
  fields.Required("_paid", &ChainItem::_paid);
  fields.Required("_lockObject", &ChainItem::_lockObject);
  fields.Required("_clapperboard", &ChainItem::_clapperboard);
  fields.Required("_counter", &ChainItem::_counter);
  fields.Required("_advertisingStateVisualizer", &ChainItem::_advertisingStateVisualizer);
}

void ChainItem::Init(Ref<TreasuryDialog> treasuryDialog, Ref<MergeActivity> activity, int chainId) {
  _treasuryDialog = treasuryDialog;
  _mergeActivity = activity;
  _chainId = chainId;
  _chainData = activity->GetMergeActivitiesSettings()->GetChains().at(chainId);
  // Needs _mergeActivity and _chainData, which are set above. The value is not updated later, so a
  // chain finished while the row exists does not open it.
  _isCompleted = IsAvailableByStage() && activity->CheckTreasuryChainIsOpened(chainId, *_chainData);
  _initLockScale = _lockObject->LocalScale();

  // Activity chains and treasury rows are numbered differently: the first treasury chain of the
  // activity has id 0 in the settings. The result is used at once, so each row needs an entry
  // there.
  const TreasuryChainSettings& rewards =
      *MergeActivity::GetTreasurySettings()->GetChainById(chainId - MergeActivity::FirstTreasuryActivityChainIndex);
  const bool isLast = chainId == activity->GetLastTreasuryActivityChainIndex();
  _freeRewardIsAdvertising = activity->CheckFreeTreasuryRewardIsAdvertising(rewards, isLast);
  InitAdvertisingState();

  ListenTo(_free.takeButton, _paid.takeButton);
  CreateSlot();
  _counter->SetText(fmt::format("{}/1", _isCompleted ? 1 : 0), false);
  _free.Build(rewards.GetFreeRewards(), activity->GetStartingItemSettings());
  _paid.Build(rewards.GetPaidRewards(), activity->GetStartingItemSettings());
  // Comes last because it uses the saved scales, the completed flag and the advertising flag set
  // above.
  UpdateRewardMarkers(false);
}

void ChainItem::InitAdvertisingState() {
  // Without an advertisement the visualizer is locked against updates and given a fixed status;
  // with one, it stays free to update.
  _advertisingStateVisualizer->SetLockUpdateState(!_freeRewardIsAdvertising);
  if (_freeRewardIsAdvertising) {
    _advertisingStateVisualizer->UpdateState(false);
  } else {
    _advertisingStateVisualizer->SetStatus(true);
  }
}

void ChainItem::CreateSlot() {
  const Ref<SlotItem> prefab = Assets::Load<SlotItem>(_mergeActivity->GetSlotPath(*_chainData));
  // A missing prefab costs the row only its slot: Init goes on and the rewards can still be taken.
  if (!prefab) return shell::Log::Assert("not found {}_slot", _chainData->targetItem->GetItemName());
  const Ref<SlotItem> slot = Instantiate(prefab, _foundItemDummy);
  slot->Node().SetLocalPosition(kZero);
  slot->Node().SetLocalScale(kSlotScale);
  slot->TrySetActiveTransitionObject(false);
  slot->Init(_mergeActivity->GetVariant().dialog, _chainData);
  _isCompleted ? slot->OnContainsCreatedItem(false) : slot->OnNotContainsCreatedItem(false);
}

bool ChainItem::IsAvailableByStage() const {
  return _mergeActivity->CheckAvailableByStage(*_chainData);
}

bool ChainItem::CanTakeFree() const {
  return _isCompleted && !_mergeActivity->CheckContainsInTakenFreeRewardsFromTreasury(_chainId);
}

bool ChainItem::CanTakePaid() const {
  return _isCompleted && _mergeActivity->GetWasBuyTreasury() &&
         !_mergeActivity->CheckContainsInTakenPaidRewardsFromTreasury(_chainId);
}

void ChainItem::UpdateRewardMarkers(bool smoothly) {
  const bool isBought = _mergeActivity->GetWasBuyTreasury();
  _free.UpdateMarks(CanTakeFree(), _isCompleted && !CanTakeFree(), smoothly);
  // The purchase has to be tested for the tick too. On a completed but unbought row CanTakePaid is
  // false, and without isBought that would look like a reward already taken.
  _paid.UpdateMarks(CanTakePaid(), _isCompleted && isBought && !CanTakePaid(), smoothly);
  ui::Pop(!isBought, smoothly, kMarkTime).Scale(_lockLtd, _lockObject, isBought ? kZero : _initLockScale);
  _clapperboard->SetActive(_freeRewardIsAdvertising && CanTakeFree());
}

bool ChainItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _free.takeButton)) OnClickByFreeRewardButton();
  if (IsPressed(selectedObj, _paid.takeButton)) OnClickByPaidRewardButton();
  return true;
}

void ChainItem::OnClickByFreeRewardButton() {
  // isTaking blocks a second press both while an advertisement is open and while the rewards are
  // flying.
  if (!CanTakeFree() || _free.isTaking) return;
  if (!_freeRewardIsAdvertising) return TakeFreeReward();

  profile::AdvertisingManager& advertising = App().AdvertisingManager();
  // With no advertisement ready the press changes nothing, so the player can try again.
  if (!advertising.IsRewardedAdReady()) return;
  _free.isTaking = true;
  const auto onClosed = [this](bool wasEarned) {
    // Released whether or not the reward was earned: an advertisement closed early leaves the
    // reward to be taken, and an earned one has the flag set again by PlayTakeReward.
    _free.isTaking = false;
    if (wasEarned) TakeFreeReward();
  };
  advertising.ShowRewardedAd({}, _treasuryDialog->GetTakeFreeRewardAdvertisingPlacement(), {this, onClosed});
}

void ChainItem::TakeFreeReward() {
  if (_treasuryDialog->OnTakeFreeRewards(_chainId)) PlayTakeReward(_free);
}

void ChainItem::OnClickByPaidRewardButton() {
  // Purchase and earlier claims are not tested here because OnTakePaidRewards refuses both.
  if (_isCompleted && !_paid.isTaking && _treasuryDialog->OnTakePaidRewards(_chainId)) PlayTakeReward(_paid);
}

void ChainItem::PlayTakeReward(RewardSide& side) {
  side.isTaking = true;
  // The claim is already recorded by now, so this swaps the take mark for the tick while the
  // rewards fly.
  UpdateRewardMarkers(true);
  // `side` is a member of this row, so the captured reference is valid for as long as the row is.
  side.PlayTakeReward(_treasuryDialog->GetRewardAnimationParent(), {this, [&side] { side.isTaking = false; }});
}

}  // namespace game::events::Treasury
