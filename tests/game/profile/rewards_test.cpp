#include "game/profile/rewards/rewards.h"

#include "game/profile/rewards/reward_data.h"
#include "game/profile/user.h"
#include "game/support/game_test.h"

namespace game::profile {
namespace {

class RewardsTest : public support::GameTest {
 protected:
  RewardsTest() {
    Start({.energy = 90});
    Assets::AddFile("Test/Pack.json", R"({"$type": "Rewards", "rewards": [
      {"$type": "RewardsSimpleSettings", "_typeSimpleReward": "Crystals", "_count": 50},
      {"$type": "RewardItemSettings", "_itemSettings": "Scene/Screens/Game/GameField/Items/chest/01_chest", "_count": 3},
      null,
      {"$type": "RewardsSimpleSettings", "_typeSimpleReward": "Energy", "_count": 30},
      {"$type": "RewardsSimpleSettings", "_typeSimpleReward": "NoAds", "_count": 1},
      {"$type": "RewardsSimpleSettings", "_typeSimpleReward": "Star", "_count": 3}]})");
    pack = Assets::Load<Rewards>("Test/Pack");
  }

  static std::tuple<int, int, int> Balances() {
    return {Player().countCrystals, Player().countEnergy, Player().countStar};
  }

  Ref<Rewards> pack;
};

TEST_F(RewardsTest, ThePacksAmountsArePaidWithoutTheEnergyLimit) {
  const RewardsData amounts(*pack);
  EXPECT_EQ(amounts.Rewards().size(), 4u);
  Player().ApplyRewards(amounts, false);
  EXPECT_EQ(Balances(), std::tuple(50, 120, 3));
}

}  // namespace
}  // namespace game::profile
