/*
 * Works out levels and rewards from one running total of points. The current chain, the points
 * inside it and the number of golden main rewards are computed afresh from that total and the
 * needs in the settings. AddPoints compares the results with lastChainId and lastCountMainReward
 * to notice progress, and PassLevel sells the points that a chain still lacks. GetAvailableEntries
 * sets the completed chains against the marks of what was taken, and the reward lists and the
 * count are built on it. Taking a reward sets its mark first, then pays.
 */
#include "game/events/battle_pass/battle_pass.h"

#include <algorithm>

#include "game/events/battle_pass/battle_pass_settings.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"

namespace game::events {

namespace {

constexpr int kCrystalsForEachLevel = 5;
constexpr int kChainIdForClosingOffer = 5;

BattlePass::RewardList Unpack(const std::vector<const BattlePassChainRewardsSettings*>& entries) {
  BattlePass::RewardList rewards;
  for (const BattlePassChainRewardsSettings* entry : entries) {
    for (const auto& amount : entry->GetRewardsSimpleSettings()) rewards.push_back(amount);
    for (const auto& item : entry->GetRewardItemSettings()) rewards.push_back(item);
  }
  return rewards;
}

}  // namespace

// ---- Points

void BattlePass::AddPoints(int count) {
  Change(currentPoints, currentPoints + count);
  OnChangeCurrentPoints.Raise();
  // Several chains passed at once are announced by one call, with the id now reached. Once that is
  // the final chain, later calls watch the main reward count instead.
  if (!IsFinalChainId(lastChainId)) {
    const int chainId = GetCurrentChainId(true);
    if (std::exchange(lastChainId, chainId) != chainId) OnUnlockSimpleChain(chainId);
  } else {
    const int countMainReward = GetCountMainPaidReward(true);
    if (std::exchange(lastCountMainReward, countMainReward) != countMainReward) OnUnlockMainChain(countMainReward);
  }
}

int BattlePass::GetLastSimpleChainId() const {
  // The main chain comes last, so with 12 chains it has id 11 and the last simple one has id 10.
  return static_cast<int>(GetBattlePassSettings()->GetChains().size()) - 2;
}

int BattlePass::GetNeedPoints(int chainId) const {
  return GetBattlePassSettings()->GetChainById(chainId)->GetNeedPoints();
}

// Negative when the total does not reach the start of the chain, so callers clamp the result or
// test it.
int BattlePass::GetPointsFromChain(int chainId, bool byCurrentPoints) const {
  int points = GetPoints(byCurrentPoints);
  for (int id = 0; id < chainId; ++id) points -= GetNeedPoints(id);
  return points;
}

int BattlePass::GetCurrentChainId(bool byCurrentPoints) const {
  int id = 0;
  // With needs of 0, 10 and 20, a total of 25 passes the first two chains and leaves 15, so the
  // current id is 2. The final chain ends the walk, however much is left.
  for (int left = GetPoints(byCurrentPoints); !IsFinalChainId(id) && left >= GetNeedPoints(id); ++id) {
    left -= GetNeedPoints(id);
  }
  return id;
}

int BattlePass::GetLastCompletedChainId(bool byCurrentPoints) const {
  const int id = GetCurrentChainId(byCurrentPoints);
  // A chain that is still being filled does not count, but the final one counts as soon as it is
  // reached.
  return IsFinalChainId(id) ? id : id - 1;
}

int BattlePass::GetCurrentPointsInChain(int chainId, bool byCurrentPoints) const {
  if (chainId < 0 || chainId >= std::ssize(GetBattlePassSettings()->GetChains())) {
    Assert("not found chain");
    return 0;
  }
  return std::clamp(GetPointsFromChain(chainId, byCurrentPoints), 0, GetNeedPoints(chainId));
}

bool BattlePass::IsChainCompleted(int chainId, bool byCurrentPoints) const {
  return GetCurrentPointsInChain(chainId, byCurrentPoints) >= GetNeedPoints(chainId);
}

bool BattlePass::IsAllSimpleChainsCompleted(bool byCurrentPoints) const {
  const int id = GetCurrentChainId(byCurrentPoints);
  return id >= GetLastSimpleChainId() && IsChainCompleted(id, byCurrentPoints);
}

// The golden main reward repeats at the pace of the last simple chain, and is first earned by completing that.
int BattlePass::GetCountMainPaidReward(bool byCurrentPoints) const {
  const int points = GetPointsFromChain(GetLastSimpleChainId(), byCurrentPoints);
  // With a need of 20, 65 points since the start of that chain make 3 rewards, and 2 are left if
  // one was taken.
  return points < 1 ? 0 : points / GetNeedPoints(GetLastSimpleChainId()) - countTakenMainPaidReward;
}

std::pair<int, int> BattlePass::GetProgressMainPaidReward(bool byCurrentPoints) const {
  const int step = GetNeedPoints(GetLastSimpleChainId());
  const int points = GetPointsFromChain(GetLastSimpleChainId(), byCurrentPoints) - step * countTakenMainPaidReward;
  // With a step of 20 and one reward taken, 65 points leave 45, shown as 5 of 20. Exactly 20 left
  // stays a full bar, and a chain not yet reached shows 0.
  return {std::max(points > step ? points % step : points, 0), step};
}

int BattlePass::GetCostPassLevel(bool byCurrentPoints) const {
  return kCrystalsForEachLevel * GetCurrentChainId(byCurrentPoints);
}

std::string BattlePass::GetNamePurchaseCoinsAfterPassLevel() const {
  return fmt::format("battle_pass_{}_pass_level", _variant.key);
}

void BattlePass::PassLevel() {
  const int chainId = GetCurrentChainId(true);
  // Just enough to fill the chain: with 15 of 20 points inside it, 5 are bought. The price depends
  // on the id alone, not on how many are missing.
  const int missing = GetNeedPoints(chainId) - GetCurrentPointsInChain(chainId, true);
  if (missing <= 0) return;
  const int cost = GetCostPassLevel(true);
  if (!Player().IsHaveCountCrystals(cost)) {
    App().MainScene()->OpenStoreDialogAndFocusCrystals(0);
    return;
  }
  Player().DecrementCountCrystals(cost, GetNamePurchaseCoinsAfterPassLevel(), true);
  AddPoints(missing);
  OnPassLevel.Raise();
}

// ---- Rewards

BattlePass::Entries BattlePass::GetAvailableEntries(bool withFree, bool withPaid) const {
  Entries entries;
  const auto add = [&](const BattlePassChainSettings::Entries& side, int times) {
    for (int i = 0; i < times; ++i) {
      for (const BattlePassChainRewardsSettings& entry : side) entries.push_back(&entry);
    }
  };
  for (int id = 0, last = GetLastCompletedChainId(true); id <= last; ++id) {
    const BattlePassChainSettings& chain = *GetBattlePassSettings()->GetChainById(id);
    const bool isMain = chain.IsMainChain();
    if (withFree && !(isMain ? freeMainRewardTaken : IsRewardTaken(id, true))) add(chain.GetFreeRewards(), 1);
    // The golden main reward can be owed several times, so its entries are repeated by the count,
    // and a count of 0 adds none. TakeMainReward raises a counter and leaves paidRewardsTaken
    // alone.
    if (withPaid && !IsRewardTaken(id, false)) add(chain.GetPaidRewards(), isMain ? GetCountMainPaidReward(true) : 1);
  }
  return entries;
}

BattlePass::RewardList BattlePass::GetAvailableRewardSettings() const {
  return Unpack(GetAvailableEntries(true, isGoldPassPurchased));
}

// Ignores whether the golden pass is owned, so it can also tell what the pass would have paid.
BattlePass::RewardList BattlePass::GetAvailablePaidRewardSettings() const {
  return Unpack(GetAvailableEntries(false, true));
}

int BattlePass::GetCountAvailableRewards() const {
  return static_cast<int>(GetAvailableEntries(true, isGoldPassPurchased).size());
}

bool BattlePass::DeservesClosingOffer() const {
  return !isGoldPassPurchased && GetLastCompletedChainId(true) >= kChainIdForClosingOffer;
}

bool BattlePass::IsRewardTaken(int chainId, bool isFree) const {
  return std::ranges::count(isFree ? freeRewardsTaken : paidRewardsTaken, chainId) > 0;
}

bool BattlePass::IsMainRewardTaken(bool isFree) const {
  // The golden side has no flag: it reads as taken whenever no reward is waiting, even before the
  // first is earned.
  return isFree ? freeMainRewardTaken : GetCountMainPaidReward(true) <= 0;
}

void BattlePass::TakeReward(int chainId, bool isFree) {
  (isFree ? freeRewardsTaken : paidRewardsTaken).push_back(chainId);
  Pay(*GetBattlePassSettings()->GetChainById(chainId), isFree);
}

void BattlePass::TakeMainReward(bool isFree) {
  if (isFree) {
    freeMainRewardTaken = true;
  } else {
    IncrementTakenMainPaidRewardCount();
  }
  Pay(*GetBattlePassSettings()->GetMainChain(), isFree);
}

void BattlePass::Pay(const BattlePassChainSettings& chain, bool isFree) {
  // The callers have just marked the reward as taken, and that is saved before anything is
  // granted, so quitting in between cannot pay it twice.
  Save();
  for (const BattlePassChainRewardsSettings& entry : chain.GetRewards(isFree)) {
    for (const auto& item : entry.GetRewardItemSettings()) item->Grant();
    for (const auto& amount : entry.GetRewardsSimpleSettings()) amount->Grant();
  }
  OnTakeReward.Raise();
}

void BattlePass::SetIsGoldPassPurchased(bool value) {
  isGoldPassPurchased = value;
  SetWasShownTutorialBuyGoldenPass(true);
  OnChangeGoldPassStatus.Raise();
}

}  // namespace game::events
