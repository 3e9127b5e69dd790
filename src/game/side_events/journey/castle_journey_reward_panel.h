#pragma once

#include "game/hud/rewards/rewards_pop_up.h"

namespace game::ui {
class Dialog;
}

namespace game::side_events {

// Lists what a chest of the journey holds.
class CastleJourneyRewardPanel : public hud::RewardsPopUp {
 public:
  void Init(const ui::Dialog& ownerDialog, const profile::Rewards& rewards, Action removePanel);
};

}  // namespace game::side_events
