#pragma once

#include "game/hud/rewards/rewards_pop_up.h"

namespace engine {
class Canvas;
}

namespace game::tournaments {

// The bubble over a tournament's chest. It takes itself away, so its dialog only keeps a handle to it.
class PrizePopUp : public hud::RewardsPopUp {
 public:
  static void Describe(Fields<PrizePopUp>& fields);

  void Open(const hud::ChestReward::RewardList& rewards, std::string_view layer, int order, int viewsOrder);
  // It shrinks, and is then destroyed.
  void Remove();

 private:
  Ref<Canvas> _canvas;
};

class KnightsTournamentRewardsPanel : public PrizePopUp {};
class ArchersTournamentRewardPanel : public PrizePopUp {};

}  // namespace game::tournaments
