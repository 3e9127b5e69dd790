#pragma once

#include "game/profile/rewards/rewards.h"

namespace game::side_events {

// The packs from which a run of the academy draws its gifts. A gift is saved as its index in one of the two lists.
class AcademySettings : public Settings {
 public:
  using Packs = std::vector<Ref<profile::Rewards>>;
  using RewardList = std::vector<Ref<profile::RewardSettings>>;

  static void Describe(Fields<AcademySettings>& fields);
  static const AcademySettings& Instance();

  const Packs& GetMiddleRewards() const { return _middleRewards; }
  const Packs& GetFinalRewards() const { return _finalRewards; }

  // -1 for a pack that is not in the list.
  int GetIdMiddleRewardSettings(Ref<profile::Rewards> pack) const;
  int GetIdFinalRewardSettings(Ref<profile::Rewards> pack) const;
  // None for an index outside the list.
  Ref<profile::Rewards> GetMiddleRewardSettingsById(int id) const;
  Ref<profile::Rewards> GetFinalRewardSettingsById(int id) const;
  // Empty, after a report, for an index outside the list.
  RewardList GetMiddleRewardsSettingsByIds(int id) const;
  RewardList GetFinalRewardsSettingsByIds(int id) const;

 private:
  Packs _middleRewards;
  Packs _finalRewards;
};

}  // namespace game::side_events
