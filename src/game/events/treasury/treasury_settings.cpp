/*
 * Describes the treasury's reward settings and ties a chain to its id, which is its position in
 * _chains. GetChainId turns a chain into that position and GetChainById turns it back, so
 * reordering _chains changes which chain an id means.
 */
#include "game/events/treasury/treasury_settings.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/shell/log.h"

namespace game::events {

REGISTER_CLASS(TreasuryChainSettings);
REGISTER_CLASS(TreasurySettings);

void TreasuryChainRewardsSettings::Describe(Fields<TreasuryChainRewardsSettings>& fields) {
  fields.Optional("_rewardItemSettings", &TreasuryChainRewardsSettings::_rewardItemSettings);
  fields.Optional("_rewardsSimpleSettings", &TreasuryChainRewardsSettings::_rewardsSimpleSettings);
}

void TreasuryChainSettings::Describe(Fields<TreasuryChainSettings>& fields) {
  fields.Required("freeRewards", &TreasuryChainSettings::freeRewards);
  fields.Required("paidRewards", &TreasuryChainSettings::paidRewards);
}

void TreasurySettings::Describe(Fields<TreasurySettings>& fields) {
  fields.Required("_chains", &TreasurySettings::_chains);
}

int TreasurySettings::GetChainId(Ref<TreasuryChainSettings> chain) const {
  const auto found = std::ranges::find(_chains, chain);
  // The distance from the start is the id: the third chain gives 2, an unlisted one -1.
  return found == _chains.end() ? -1 : static_cast<int>(found - _chains.begin());
}

Ref<TreasuryChainSettings> TreasurySettings::GetChainById(int id) const {
  // std::ssize is signed, so the comparison with an int id is sound; the -1 of an unlisted chain
  // ends in the assert and null.
  if (id >= 0 && id < std::ssize(_chains)) return _chains[id];
  shell::Log::Assert("not found treasury chain {}", id);
  return nullptr;
}

Ref<board::ItemSettings> GetTreasuryItem(const profile::RewardItemSettings& reward,
                                         Ref<board::ItemSettings> activityItem) {
  return reward.GetItemSettings() ? reward.GetItemSettings() : activityItem;
}

}  // namespace game::events
