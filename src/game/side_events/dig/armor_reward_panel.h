#pragma once

#include "game/hud/rewards/rewards_pop_up.h"

namespace game::side_events {

class ArmorDialog;

// Lists what a board of the dig pays.
class ArmorRewardPanel : public hud::RewardsPopUp {
 public:
  void Init(Ref<ArmorDialog> dialog, Ref<profile::Rewards> rewards);
};

}  // namespace game::side_events
