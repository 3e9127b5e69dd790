#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"
#include "game/profile/rewards/reward_settings.h"

namespace game::events {

// One entry on a level's free or golden side.
struct BattlePassChainRewardsSettings {
  static void Describe(Fields<BattlePassChainRewardsSettings>& fields);

  const std::vector<Ref<profile::RewardItemSettings>>& GetRewardItemSettings() const { return _rewardItemSettings; }
  const std::vector<Ref<profile::RewardsSimpleSettings>>& GetRewardsSimpleSettings() const {
    return _rewardsSimpleSettings;
  }

  std::vector<Ref<profile::RewardItemSettings>> _rewardItemSettings;
  std::vector<Ref<profile::RewardsSimpleSettings>> _rewardsSimpleSettings;
};

// One level of a pass, which the code calls a chain.
class BattlePassChainSettings : public Settings {
 public:
  using Entries = std::vector<BattlePassChainRewardsSettings>;

  static void Describe(Fields<BattlePassChainSettings>& fields);

  int GetNeedPoints() const { return needPoints; }
  bool IsMainChain() const { return isMainChain; }
  const Entries& GetFreeRewards() const { return freeRewards; }
  const Entries& GetPaidRewards() const { return paidRewards; }
  const Entries& GetRewards(bool isFree) const { return isFree ? GetFreeRewards() : GetPaidRewards(); }

  bool isMainChain = false;
  int needPoints = 0;
  Entries freeRewards;
  Entries paidRewards;
};

// A season's ladder and what earns its points. The first chain needs no points, and the last is the main chain.
class BattlePassSettings : public Settings {
 public:
  static void Describe(Fields<BattlePassSettings>& fields);

  const std::vector<Ref<BattlePassChainSettings>>& GetChains() const { return _chains; }
  // -1 for a chain of another pass.
  int GetChainId(Ref<BattlePassChainSettings> chain) const;
  // For both, a missing chain is an assertion, and gives none.
  Ref<BattlePassChainSettings> GetChainById(int id) const;
  Ref<BattlePassChainSettings> GetMainChain() const;
  int GetNeedCountEnergyForItem() const { return _needCountEnergyForItem; }
  Ref<board::ItemSettings> GetItemSettingsForGameField() const { return _itemForGameField; }

 private:
  int _needCountEnergyForItem = 0;
  Ref<board::ItemSettings> _itemForGameField;
  std::vector<Ref<BattlePassChainSettings>> _chains;
};

}  // namespace game::events
