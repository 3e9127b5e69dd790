/*
 * Checks the parts from which orders are generated: what a generator can yield, which sets of
 * items fit a cost range, when an order repeats too much of what is open, how rewards are drawn
 * and when the star cap is reached. The tests add small groups of their own to the catalogue and
 * set the player's level, stars and created items directly, since the helpers read these from the
 * running services.
 */
#include "game/merge/game_helper_orders.h"

#include <gmock/gmock.h>

#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/support/launch_services.h"
#include "game/support/test_catalogue.h"

namespace game::merge::GameHelper {
namespace {

using namespace support;
using testing::ElementsAre;

class OrderChainsTest : public testing::Test {
 protected:
  OrderChainsTest() { LaunchServices(game); }

  static std::string YieldOf(std::string_view generator) {
    return NamesOf(GetAvailableItemsForTasks(ItemOf<board::SpawningItemSettings>(generator)));
  }
  // Marks the item as created, by its hash, in the player's main field. The yield of a generator
  // depends on this record.
  static void Create(std::string_view item) { Player().GetMainGameField().TryAddCreatedItem(ItemOf(item)->GetHash()); }

  static ItemSettingsList Items(const std::string& items) {
    ItemSettingsList list;
    for (const std::string& item : SplitWords(items)) list.push_back(ItemOf(item));
    return list;
  }
  static std::shared_ptr<orders::TaskData> Order(const std::string& items) {
    auto task = std::make_shared<orders::TaskData>();
    task->AddSubTasks(Items(items));
    return task;
  }
  // Gives each chain as one string of names. The items are first grouped by merge group, because
  // BuildChainItems takes groups and not a flat list.
  static std::vector<std::string> Chains(const std::string& items, int minCost, int maxCost, int maxLength) {
    std::vector<std::string> names;
    for (const ChainItems& chain : BuildChainItems(GroupByMergeGroup(Items(items)), minCost, maxCost, maxLength)) {
      names.push_back(NamesOf(chain.items));
    }
    return names;
  }

  Harness game;
};

TEST_F(OrderChainsTest, WhatLiesBehindAGeneratorCountsOnceItWasCreated) {
  AddGroup("a", {ChipOf("a1"), SpawnerOf("a2", {"b/b1"}), ChipOf("a3"), ChipOf("a4", 1, "g/g2")});
  AddGroup("b", {ChipOf("b1"), ChipOf("b2")});
  // The second leads back to the chain that it comes from.
  AddGroup("g", {SpawnerOf("g1", {"a/a1"}), SpawnerOf("g2", {"b/b2", "a/a3"})});
  EXPECT_EQ(YieldOf("g/g1"), "a1 a3");
  Create("a/a2");
  EXPECT_EQ(YieldOf("g/g1"), "a1 b1 b2 a3");
  Create("g/g2");
  // The created a2 puts b1 b2 in its own place, and the top a4 now leads through g2 to b2 and a3.
  // The a4 reached that second time is not followed again, which ends the loop. The overload for a
  // list, below, drops the repeats.
  EXPECT_EQ(YieldOf("g/g1"), "a1 b1 b2 a3 b2 a3");
  EXPECT_EQ(NamesOf(GetAvailableItemsForTasks(std::vector{ItemOf<board::SpawningItemSettings>("g/g1")})),
            "a1 b1 b2 a3");
}

TEST_F(OrderChainsTest, SetsComeDepthFirstOnceEachWithOneItemOfAFamily) {
  AddGroup("a", {ChipOf("a1", 8), ChipOf("a2", 12)});
  AddGroup("b", {ChipOf("b1", 5)});
  AddGroup("c", {ChipOf("c1", 1)}, RelatedTo("a"));
  AddGroup("d", {ChipOf("d1", 2)});
  // The costs are 8, 12 and 5: a1 alone is too cheap, a1 b1 makes 13 and a2 b1 makes 17. a1 with
  // a2 would be 20 but takes two items of one group, and the second a2 in the input adds nothing.
  EXPECT_THAT(Chains("a/a1 a/a2 b/b1 a/a2", 10, 20, 2), ElementsAre("a1 b1", "a2", "a2 b1"));
  // The lower bound is inclusive: a1 costs 8, and so does b1 c1 d1. a1 b1 d1 is left out at 15,
  // and a1 c1 because c is related to a.
  EXPECT_THAT(Chains("a/a1 b/b1 c/c1 d/d1", 8, 14, 3), ElementsAre("a1", "a1 b1", "a1 d1", "b1 c1 d1"));
  EXPECT_THAT(Chains("a/a1 b/b1 c/c1 d/d1", 8, 99, 1), ElementsAre("a1"));
}

TEST_F(OrderChainsTest, AFamilyIsInOneOrderUntilTheHighestLevelThatItsGroupsName) {
  AddGroup("a", {ChipOf("a1"), ChipOf("a2")}, R"("_userLevelAfterWhichTwoTasksAvailable": 105)");
  AddGroup("b", {ChipOf("b1")}, RelatedTo("a"));
  AddGroup("c", {ChipOf("c1")});
  const auto target = Order("a/a1");
  Player().userLevel = 104;
  EXPECT_FALSE(CheckExcessItemsOneGroup({Order("c/c1")}, *target));
  EXPECT_TRUE(CheckExcessItemsOneGroup({Order("b/b1")}, *target));
  Player().userLevel = 105;
  EXPECT_FALSE(CheckExcessItemsOneGroup({Order("b/b1")}, *target));
  // Two open orders already hold the family, b1 in one and a2 in the other, so even at level 105 a
  // third is too many.
  EXPECT_TRUE(CheckExcessItemsOneGroup({Order("b/b1"), Order("c/c1 a/a2")}, *target));

  EXPECT_FALSE(CheckTaskLotOfRepetitionsItem({Order("a/a1 c/c1")}, *target));
  EXPECT_TRUE(CheckTaskLotOfRepetitionsItem({Order("a/a1 c/c1"), Order("a/a1 b/b1")}, *target));
  ChainItems chain;
  chain.items = Items("a/a2 c/c1");
  // The 3 matches two orders that ask from group a and one that asks for c1, although a2 itself is
  // in neither.
  EXPECT_EQ(GetWeightChainItems({Order("a/a1 c/c1"), Order("a/a1 b/b1")}, chain), 3);
}

TEST_F(OrderChainsTest, RewardsAreDrawnByWeightAndAnEmptyRowIsADrawToo) {
  const Ref<ItemSettings> basket = ItemOf("basket/03_basket");
  int baskets = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    // The weights add up to 75, so the basket is expected in 30 of 75 draws, or 400 of 1000. The
    // row without an item still gives a value, and the row of weight 0 must never come up.
    const auto pick = TryCreateTaskRewards({{nullptr, 45}, {ItemOf("chest/01_chest"), 0}, {basket, 30}});
    ASSERT_GT(pick.value().Probability, 0);
    baskets += pick->ItemSettings == basket;
  }
  EXPECT_NEAR(baskets, 400, 60);
  EXPECT_FALSE(TryCreateTaskRewards({{basket, 0}}));
}

TEST_F(OrderChainsTest, TheOpeningHasAStarCapOfItsOwn) {
  for (const auto& [level, stars, isCapped] :
       {std::tuple{103, 84, false}, {103, 85, true}, {104, 149, false}, {104, 150, true}}) {
    Player().userLevel = level;
    Player().countStar = stars;
    EXPECT_EQ(CheckIfCollectedMaxCountStar(), isCapped) << stars << " stars at level " << level;
  }
}

}  // namespace
}  // namespace game::merge::GameHelper
