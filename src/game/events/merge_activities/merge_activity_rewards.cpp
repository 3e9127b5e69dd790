// The claims on the treasury, and what is still owed when the activity ends.

#include <algorithm>

#include "game/board/settings/item_settings.h"
#include "game/events/merge_activities/merge_activity.h"
#include "game/merge/merge_controller.h"

namespace game::events {
namespace {

// Items of these three types are handed back whatever their group is, while other items must
// belong to a group meant for the main game field.
bool IsCurrency(board::TypeItem type) {
  return type == board::TypeItem::Energy || type == board::TypeItem::Crystal || type == board::TypeItem::Star;
}

}  // namespace

Ref<TreasurySettings> MergeActivity::GetTreasurySettings() {
  return Assets::Load<TreasurySettings>("Data/MergeActivities/Treasury/TreasurySettings");
}

void MergeActivity::SetWasBuyTreasury(bool value) {
  wasBuyTreasury = value;
  Save();
}

// No check for a repeated id is made here. A duplicate would do no harm to the lookups, which only
// ask whether the id occurs at all.
void MergeActivity::AddTakenFreeRewardsFromTreasury(int id) {
  takenFreeRewardsFromTreasury.push_back(id);
  Save();
}

void MergeActivity::AddTakenPaidRewardsFromTreasury(int id) {
  takenPaidRewardsFromTreasury.push_back(id);
  Save();
}

void MergeActivity::ClearTakenRewardsFromTreasury() {
  takenFreeRewardsFromTreasury.clear();
  takenPaidRewardsFromTreasury.clear();
  Save();
}

// The id is an index into the activity's own chain list, not a treasury row number. The two differ
// by FirstTreasuryActivityChainIndex.
bool MergeActivity::CheckContainsInTakenFreeRewardsFromTreasury(int id) const {
  return std::ranges::count(takenFreeRewardsFromTreasury, id) > 0;
}

bool MergeActivity::CheckContainsInTakenPaidRewardsFromTreasury(int id) const {
  return std::ranges::count(takenPaidRewardsFromTreasury, id) > 0;
}

// Chains from FirstTreasuryActivityChainIndex on are paired with treasury rows, and this is the
// last chain that has a row. If the first index were 5, with 10 rows and 20 chains, the result
// would be min(20, 15) - 1 = 14; with only 12 chains it would be 11. Without treasury settings it
// is -1.
int MergeActivity::GetLastTreasuryActivityChainIndex() const {
  const Ref<TreasurySettings> treasury = GetTreasurySettings();
  if (!treasury) return -1;
  const size_t withRow = treasury->GetChains().size() + FirstTreasuryActivityChainIndex;
  return static_cast<int>(std::min(GetMergeActivitiesSettings()->GetChains().size(), withRow)) - 1;
}

// Walks down from the last paired chain to the first one whose stage has been reached. The -1 for
// "none" lies below the first treasury index, so loops that run up to it do nothing.
int MergeActivity::GetLastAvailableTreasuryActivityChainIndex() const {
  const std::vector<Ref<ChainData>>& chains = GetMergeActivitiesSettings()->GetChains();
  for (int id = GetLastTreasuryActivityChainIndex(); id >= FirstTreasuryActivityChainIndex; --id) {
    if (CheckAvailableByStage(*chains[id])) return id;
  }
  return -1;
}

// A chain whose own rewards were given stays open, even when the target test no longer holds.
bool MergeActivity::CheckTreasuryChainIsOpened(int id, const ChainData& chain) const {
  return IsTargetCreated(chain) || CheckContainsInGivenChain(id);
}

// The result is in ascending order but may have gaps, since a chain in the middle is left out
// until its target is created.
std::vector<int> MergeActivity::GetOpenedTreasuryChains() const {
  const std::vector<Ref<ChainData>>& chains = GetMergeActivitiesSettings()->GetChains();
  const int last = GetLastAvailableTreasuryActivityChainIndex();
  std::vector<int> opened;
  for (int id = FirstTreasuryActivityChainIndex; id <= last; ++id) {
    if (CheckTreasuryChainIsOpened(id, *chains[id])) opened.push_back(id);
  }
  return opened;
}

// Membership is decided by group: the reward's item must share the group name of the activity's
// starting item.
bool MergeActivity::IsActivityItem(const profile::RewardItemSettings& reward) const {
  const Ref<board::ItemSettings> activityItem = GetStartingItemSettings();
  return GetTreasuryItem(reward, activityItem)->GetGroupName() == activityItem->GetGroupName();
}

bool MergeActivity::CheckTreasuryRewardsContainsNotActivityItem(const TreasuryRewards& rewards) const {
  for (const TreasuryChainRewardsSettings& bundle : rewards) {
    for (const Ref<profile::RewardItemSettings>& reward : bundle.GetRewardItemSettings()) {
      if (!IsActivityItem(*reward)) return true;
    }
  }
  return false;
}

// Free rewards holding anything besides activity items count as advertising, except on the last
// row. A row with activity items alone does not.
bool MergeActivity::CheckFreeTreasuryRewardIsAdvertising(const TreasuryChainSettings& treasuryChain,
                                                         bool isLastFreeReward) const {
  return !isLastFreeReward && CheckTreasuryRewardsContainsNotActivityItem(treasuryChain.GetFreeRewards());
}

// Counts advertising rows too, which ForEachAvailableTreasuryRewards passes over. With two opened
// chains, nothing taken and the treasury bought, this gives 4 even if fewer bundles are visited
// there.
int MergeActivity::GetCountAvailableTreasuryRewards() const {
  int count = 0;
  for (const int id : GetOpenedTreasuryChains()) {
    if (!CheckContainsInTakenFreeRewardsFromTreasury(id)) ++count;
    if (wasBuyTreasury && !CheckContainsInTakenPaidRewardsFromTreasury(id)) ++count;
  }
  return count;
}

void MergeActivity::ForEachAvailableTreasuryRewards(FunctionView<void(const TreasuryRewards&)> action) const {
  // This is the last available chain, not the last opened one. While its target is missing, no
  // opened chain gets the last-row exception.
  const int last = GetLastAvailableTreasuryActivityChainIndex();
  for (const int id : GetOpenedTreasuryChains()) {
    // Row ids start at 0, so with a first index of 5, chain 7 reads row 2. The settings need no
    // null check because without them the list of opened chains is empty.
    const TreasuryChainSettings& row = *GetTreasurySettings()->GetChainById(id - FirstTreasuryActivityChainIndex);
    if (!CheckContainsInTakenFreeRewardsFromTreasury(id) && !CheckFreeTreasuryRewardIsAdvertising(row, id == last)) {
      action(row.GetFreeRewards());
    }
    if (wasBuyTreasury && !CheckContainsInTakenPaidRewardsFromTreasury(id)) action(row.GetPaidRewards());
  }
}

std::vector<Ref<board::ItemSettings>> MergeActivity::GetRewardsFromGameFieldAndBoxItems() const {
  std::vector<Ref<board::ItemSettings>> items;
  for (const std::vector<std::string>* records : {&gameField, &boxItems}) {
    for (const std::string& record : *records) {
      const Ref<board::ItemSettings> item = merge::MergeController::Instance().FindItemSettings(record);
      if (!item) {
        Assert("Assert!");
      } else if (IsCurrency(item->GetTypeItem()) ||
                 GetMergeActivitiesSettings()->IsForMainGameField(item->GetGroupName())) {
        items.push_back(item);
      }
    }
  }

  ForEachAvailableTreasuryRewards([&](const TreasuryRewards& rewards) {
    for (const TreasuryChainRewardsSettings& bundle : rewards) {
      for (const Ref<profile::RewardItemSettings>& reward : bundle.GetRewardItemSettings()) {
        // One entry is added per unit, so a reward with a count of 3 puts the same item in the
        // list three times. Activity items are dropped, as they have no use outside the activity's
        // board.
        if (!IsActivityItem(*reward)) items.insert(items.end(), reward->GetCount(), reward->GetItemSettings());
      }
    }
  });
  return items;
}

std::vector<Ref<profile::RewardSettings>> MergeActivity::GetRewardSettings() const {
  std::vector<Ref<profile::RewardSettings>> owed;
  const auto add = [&owed](const auto& rewards) { owed.insert(owed.end(), rewards.begin(), rewards.end()); };

  const std::vector<Ref<ChainData>>& chains = GetMergeActivitiesSettings()->GetChains();
  for (int id = 0; id < std::ssize(chains); ++id) {
    const ChainData& chain = *chains[id];
    // A chain is owed only if its target exists and it has not paid yet. Advertising chains are
    // left out, since their rewards depend on a watched advertisement.
    if (!CheckContainsInGivenChain(id) && IsTargetCreated(chain) && !chain.isAdvertising) add(chain.GetRewards());
  }
  // Only the simple rewards of each bundle are taken here; its item rewards are collected by
  // GetRewardsFromGameFieldAndBoxItems.
  ForEachAvailableTreasuryRewards([&add](const TreasuryRewards& rewards) {
    for (const TreasuryChainRewardsSettings& bundle : rewards) add(bundle.GetRewardsSimpleSettings());
  });
  return owed;
}

}  // namespace game::events
