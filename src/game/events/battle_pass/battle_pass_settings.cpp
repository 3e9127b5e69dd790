/*
 * Loads a season's ladder from its data and looks chains up in it. A chain does not store its id:
 * the id is its position in _chains, so reordering the data changes what saved ids mean.
 */
#include "game/events/battle_pass/battle_pass_settings.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/board/settings/item_settings.h"
#include "game/shell/log.h"

namespace game::events {

REGISTER_CLASS(BattlePassChainSettings);
REGISTER_CLASS(BattlePassSettings);

void BattlePassChainRewardsSettings::Describe(Fields<BattlePassChainRewardsSettings>& fields) {
  fields.Optional("_rewardItemSettings", &BattlePassChainRewardsSettings::_rewardItemSettings);
  fields.Optional("_rewardsSimpleSettings", &BattlePassChainRewardsSettings::_rewardsSimpleSettings);
}

void BattlePassChainSettings::Describe(Fields<BattlePassChainSettings>& fields) {
  fields.Optional("isMainChain", &BattlePassChainSettings::isMainChain);
  // Defaults to 0, which suits the first chain, as that one is complete from the start.
  fields.Optional("needPoints", &BattlePassChainSettings::needPoints);
  fields.Optional("freeRewards", &BattlePassChainSettings::freeRewards);
  fields.Optional("paidRewards", &BattlePassChainSettings::paidRewards);
}

void BattlePassSettings::Describe(Fields<BattlePassSettings>& fields) {
  fields.Required("_needCountEnergyForItem", &BattlePassSettings::_needCountEnergyForItem);
  fields.Optional("_itemForGameField", &BattlePassSettings::_itemForGameField);
  fields.Required("_chains", &BattlePassSettings::_chains);
}

int BattlePassSettings::GetChainId(Ref<BattlePassChainSettings> chain) const {
  const auto found = std::ranges::find(_chains, chain);
  return found == _chains.end() ? -1 : static_cast<int>(found - _chains.begin());
}

Ref<BattlePassChainSettings> BattlePassSettings::GetChainById(int id) const {
  // The sign is tested before the cast, since a negative id would turn into a huge index.
  if (id >= 0 && id < std::ssize(_chains)) return _chains[static_cast<size_t>(id)];
  shell::Log::Assert();
  return nullptr;
}

Ref<BattlePassChainSettings> BattlePassSettings::GetMainChain() const {
  // Goes by the flag, while the points code takes the last position to be the main chain. The data
  // must therefore flag the last chain, or the two would disagree.
  for (const Ref<BattlePassChainSettings>& chain : _chains) {
    if (chain->IsMainChain()) return chain;
  }
  shell::Log::Assert();
  return nullptr;
}

}  // namespace game::events
