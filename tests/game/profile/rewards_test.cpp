/*
 * Checks how a pack of rewards reaches the player, either as bare amounts through ApplyRewards or
 * entry by entry through GrantRewards, which also puts items in the box. Every test starts with 90
 * energy and the same pack of six entries, one of them null, which must be skipped without
 * stopping the rest.
 */
#include "game/profile/rewards/rewards.h"

#include "game/board/settings/item_settings.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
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
  // Four is the number of simple entries; the item and the null make up the six.
  EXPECT_EQ(amounts.Rewards().size(), 4u);
  Player().ApplyRewards(amounts, false);
  // 90 energy and 30 more give 120, which is kept in full although regeneration stops at 100.
  EXPECT_EQ(Balances(), std::tuple(50, 120, 3));
}

// The box takes one item for an item entry, whatever its count; an override, once set, is what is given.
TEST_F(RewardsTest, GrantingPutsOneItemInTheBoxForEachItemEntry) {
  const auto item = pack->rewards.at(1).As<RewardItemSettings>();
  const auto chest = Assets::Load<board::ItemSettings>("Scene/Screens/Game/GameField/Items/chest/01_chest");
  const auto other = Assets::Load<board::ItemSettings>("Scene/Screens/Game/GameField/Items/chest/02_chest");
  ASSERT_TRUE(item && chest && other);
  EXPECT_EQ(item->GetItemSettings(), chest);

  GrantRewards(pack->rewards);
  const orders::BoxController& box = *Strip().BoxController();
  EXPECT_EQ(Balances(), std::tuple(50, 120, 3));
  EXPECT_EQ(box.GetCountItems(chest), 1);

  // The override counts at the moment of granting: the chest already in the box stays, and the
  // next grant gives the other item.
  item->SetItemSettingsOverride(other);
  EXPECT_EQ(item->GetItemSettings(), other);
  item->Grant();
  EXPECT_EQ(box.GetCountItems(chest), 1);
  EXPECT_EQ(box.GetCountItems(other), 1);
}

// Granted for a view that shows it, the counters are not told; a prize shared by three gives a third of each amount,
// rounded down, and each item whole.
TEST_F(RewardsTest, AGrantCanLeaveTheCountersForLaterAndShareAPrize) {
  int told = 0;
  Player().OnChangeCrystalsCount.Add({&game, [&told](bool) { ++told; }});
  Player().OnChangeEnergyCount.Add({&game, [&told](bool) { ++told; }});
  // 50, 30 and 3 shared by three give 16, 10 and 1, so the energy goes from 90 to 100.
  GrantRewards(pack->rewards, false, 3);
  EXPECT_EQ(told, 0);
  EXPECT_EQ(Balances(), std::tuple(16, 100, 1));
  EXPECT_EQ(Strip().BoxController()->GetAllItemsSettings().size(), 1u);

  GrantRewards(pack->rewards);
  // Each of the two counters is told once. The full amounts come on top of the shares: 16 and 50
  // crystals, 100 and 30 energy, 1 and 3 stars.
  EXPECT_EQ(told, 2);
  EXPECT_EQ(Balances(), std::tuple(66, 130, 4));
}

}  // namespace
}  // namespace game::profile
