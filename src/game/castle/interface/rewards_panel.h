#pragma once

#include "game/hud/rewards/rewards_pop_up.h"

namespace game::castle {

class LocationProgressPanel;

// Lists what one of a location's gifts holds.
class RewardsPanel : public hud::RewardsPopUp {
 public:
  void Init(Ref<LocationProgressPanel> panel, Ref<profile::Rewards> rewards);
};

}  // namespace game::castle
