#pragma once

#include "game/hud/rewards/rewards_pop_up.h"

namespace game::side_events {

class AcademyDialog;

// Lists what one of the academy's gifts holds.
class AcademyRewardPanel : public hud::RewardsPopUp {
 public:
  void Init(Ref<AcademyDialog> academyDialog, const profile::Rewards& rewardSettings);
};

}  // namespace game::side_events
