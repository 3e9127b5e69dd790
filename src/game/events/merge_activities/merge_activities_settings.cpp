/*
 * Reads the rules of a merge activity from its settings data and answers the lookups that need
 * more than a getter. The Describe functions tie each field to its name in the data and say
 * whether it may be left out. WhenLoaded then brings the merge group names to lower case, on which
 * the group lookup depends. A chain is known by its index in the list, and saved progress uses
 * that index, so moving a chain within the list changes what old saves mean.
 */
#include "game/events/merge_activities/merge_activities_settings.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "game/board/settings/item_settings.h"

namespace game::events {

REGISTER_CLASS(ChainData);
REGISTER_CLASS(MergeActivitiesSettings);

void MergeActivities::ItemSettings::Describe(Fields<ItemSettings>& fields) {
  fields.Required("taskDifficulty", &ItemSettings::taskDifficulty);
  fields.Required("itemSettings", &ItemSettings::itemSettings);
  fields.Required("count", &ItemSettings::count);
}

void ChainData::Describe(Fields<ChainData>& fields) {
  // Required because the activity reads the target without a null check, for the slot's path and
  // to see whether it was created.
  fields.Required("targetItem", &ChainData::targetItem);
  fields.Optional("targetItemDummySprite", &ChainData::targetItemDummySprite);
  fields.Optional("isAdvertising", &ChainData::isAdvertising);
  fields.Optional("availableAfterStage", &ChainData::availableAfterStage);
  fields.Optional("isTransition", &ChainData::isTransition);
  fields.Optional("_rewardItemSettings", &ChainData::_rewardItemSettings);
  fields.Optional("_rewardsSimpleSettings", &ChainData::_rewardsSimpleSettings);
}

// Copies both lists into a new one of their common type. Two items and one simple reward give
// three entries, the simple one at index 2.
std::vector<Ref<profile::RewardSettings>> ChainData::GetRewards() const {
  std::vector<Ref<profile::RewardSettings>> rewards(_rewardItemSettings.begin(), _rewardItemSettings.end());
  rewards.insert(rewards.end(), _rewardsSimpleSettings.begin(), _rewardsSimpleSettings.end());
  return rewards;
}

void AdditionalRewardItem::Describe(Fields<AdditionalRewardItem>& fields) {
  fields.Required("probability", &AdditionalRewardItem::probability);
  fields.Required("rewardItemSettings", &AdditionalRewardItem::rewardItemSettings);
}

void AdditionalReward::Describe(Fields<AdditionalReward>& fields) {
  fields.Required("needToSpendEnergy", &AdditionalReward::needToSpendEnergy);
  fields.Required("additionalRewardItems", &AdditionalReward::additionalRewardItems);
}

void MergeActivitiesSettings::Describe(Fields<MergeActivitiesSettings>& fields) {
  fields.Required("_items", &MergeActivitiesSettings::_items);
  fields.Required("_chains", &MergeActivitiesSettings::_chains);
  fields.Required("_additionalReward", &MergeActivitiesSettings::_additionalReward);
  fields.Required("_stickersRewardForMainGroup", &MergeActivitiesSettings::_stickersRewardForMainGroup);
  fields.Required("_stickersRewardForBonusGroup", &MergeActivitiesSettings::_stickersRewardForBonusGroup);
  fields.Required("_stickersRewardForAllGroup", &MergeActivitiesSettings::_stickersRewardForAllGroup);
  fields.Required("_mergeGroupForMainGameField", &MergeActivitiesSettings::_mergeGroupForMainGameField);
  fields.Required("_mergeGroupForForceMerge", &MergeActivitiesSettings::_mergeGroupForForceMerge);
}

// The data may spell group names in any case. Lowering them once here lets later comparisons be
// plain equality.
void MergeActivitiesSettings::WhenLoaded() {
  for (std::string& name : _mergeGroupForMainGameField) name = AsciiLower(name);
  for (std::string& name : _mergeGroupForForceMerge) name = AsciiLower(name);
}

// Filters a copy, so the loaded list stays whole. Several entries can share a difficulty and keep
// their order; no match gives an empty list.
std::vector<MergeActivities::ItemSettings> MergeActivitiesSettings::GetItemSettingsByDifficulty(int difficulty) const {
  std::vector<MergeActivities::ItemSettings> items = _items;
  std::erase_if(items, [difficulty](const auto& item) { return item.taskDifficulty != difficulty; });
  return items;
}

int MergeActivitiesSettings::GetChainId(Ref<ChainData> chain) const {
  const auto found = std::ranges::find(_chains, chain);
  // The distance from the start is the id, so the third chain gives 2.
  return found == _chains.end() ? -1 : static_cast<int>(found - _chains.begin());
}

bool MergeActivitiesSettings::IsForMainGameField(std::string_view groupName) const {
  // An exact match against the lowered names, so the caller has to pass a lower-case name as well.
  return std::ranges::count(_mergeGroupForMainGameField, groupName) > 0;
}

}  // namespace game::events
