#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::profile {
class Rewards;
}

namespace game::hud {

// Placeholder: answers as when nothing is running.
class ChestRewardDialog : public ui::Dialog {
 public:
  void InitMediumLocationReward(const std::vector<Ref<profile::Rewards>>&) {}
  void InitFinalLocationReward(const std::vector<Ref<profile::Rewards>>&, bool /*wasTransitionToNewLocation*/) {}
};

}  // namespace game::hud
