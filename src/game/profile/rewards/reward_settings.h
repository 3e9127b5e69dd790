#pragma once

#include "engine/assets/assets.h"
#include "game/profile/rewards/type_reward.h"

namespace game::board {
class ItemSettings;
}

namespace game::profile {

// One entry of a gift, a prize or a pack. It is of one of the two kinds below.
class RewardSettings : public Settings {
 public:
  static void Describe(Fields<RewardSettings>& fields);

  int GetCount() const { return _count; }

  // Gives it to the player, and shows that at once unless `needUpdateLabels` is false: a view that presents the reward
  // brings the counters up itself as it shows it. Of a prize that `shares` winners divide, each gets that part of an
  // amount, rounded down, and an item whole. Kinds that the profile does not keep are left to their features.
  virtual void Grant(bool needUpdateLabels = true, int shares = 1) const = 0;

 private:
  int _count = 0;
};

// An amount of something: crystals, energy, stars, the moves of an event.
class RewardsSimpleSettings : public RewardSettings {
 public:
  static void Describe(Fields<RewardsSimpleSettings>& fields);

  TypeReward GetTypeReward() const { return _typeSimpleReward; }
  void Grant(bool needUpdateLabels = true, int shares = 1) const override;

 private:
  TypeReward _typeSimpleReward = TypeReward::None;
};

// A board item. It goes into the box of pending items: just one, whatever the count says.
class RewardItemSettings : public RewardSettings {
 public:
  static void Describe(Fields<RewardItemSettings>& fields);

  // None only in the treasury, which has an item of its own for that case. An override, while it lasts, comes first.
  Ref<board::ItemSettings> GetItemSettings() const {
    return _itemSettingsOverride ? _itemSettingsOverride : _itemSettings;
  }
  // Gives another item in place of the configured one, for the rest of the run.
  void SetItemSettingsOverride(Ref<board::ItemSettings> itemSettings) { _itemSettingsOverride = itemSettings; }
  void Grant(bool needUpdateLabels = true, int shares = 1) const override;

 private:
  Ref<board::ItemSettings> _itemSettings;
  Ref<board::ItemSettings> _itemSettingsOverride;
};

}  // namespace game::profile
