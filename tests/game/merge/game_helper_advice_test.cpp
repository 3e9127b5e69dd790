/*
 * Checks which pair the helper advises to merge and which generator it advises to use, given one
 * order and a board. StartWith puts both into the saved game and launches it; the helper functions
 * then read the running game, so they take no board as an argument.
 */
#include "game/merge/game_helper_advice.h"

#include "game/board/generators/spawner.h"
#include "game/merge/game_helper_orders.h"
#include "game/support/game_test.h"
#include "game/support/test_catalogue.h"

namespace game::merge::GameHelper {
namespace {

using support::ItemOf;

class AdviceTest : public support::GameTest {
 protected:
  // A game whose only order, which keeps others away, asks for these items.
  void StartWith(const std::vector<std::string>& requests, const std::vector<std::string>& items) {
    std::vector<support::PlacedItem> board;
    // The board is filled in rows of seven: the eighth item, with i = 7, lands at column 0 of row
    // 1.
    for (int i = 0; i < std::ssize(items); ++i) board.push_back({items[static_cast<size_t>(i)], i % 7, i / 7});
    support::Prepare(game, {.level = 105,
                            .flags = {"special_task_1", "special_task_2", "special_task_3", "special_task_4"},
                            .board = board});

    // The order is made while a blank game runs, and its text goes into the save between Quit and
    // Launch, so the game under test loads it as a saved order.
    game.LaunchBlank();
    orders::TaskData task;
    task.SetPersonName("groom");
    task.SetCreationNewTasksIsBlocked(true);
    for (const std::string& item : requests) task.AddSubTasks({ItemOf(item)});
    game.Quit();
    game.PatchSaved("main_game_field", R"({"tasks": [)" + Value(task.Serialize()).ToJson(false) + "]}");
    game.Launch();
  }

  static std::string BestPair() { return GetPairItemsToMerge().at(0)->ItemSettings()->GetItemName(); }
};

TEST_F(AdviceTest, ThePairNearestToARequestIsBestAndTheGeneratorThatServesIt) {
  StartWith({"01_fruit/05_fruit_01"},
            {"01_tools/04_tools_01", "01_tools/04_tools_01", "01_fruit/01_fruit_01", "01_fruit/01_fruit_01",
             "01_fruit/03_fruit_01", "01_fruit/03_fruit_01", "toolbox/04_toolbox", "basket/04_basket"});
  EXPECT_EQ(BestPair(), "03_fruit_01");
  EXPECT_EQ(GetWeightPairItems(GetPairItemsToMerge()), 50);
  EXPECT_TRUE(IsMergeAvailable(false));
  // Both generators are on the board, but only the basket leads to fruit.
  EXPECT_EQ(GetNeedSpawner()->ItemSettings(), ItemOf("basket/04_basket"));
  EXPECT_TRUE(IsSpawnAvailable());
  // Each name comes once although the board holds two of each, and the generators are left out.
  EXPECT_THAT(SplitWords(support::NamesOf(GetAvailableItemsForTasksInGameField())),
              testing::UnorderedElementsAre("04_tools_01", "01_fruit_01", "03_fruit_01"));
}

TEST_F(AdviceTest, PartsAreWorthWhatTheirGeneratorWillGive) {
  StartWith({"01_fruit/05_fruit_01"},
            {"toolbox/01_toolbox", "toolbox/01_toolbox", "basket/03_basket", "basket/03_basket"});
  // Merging two 03_basket gives the 04_basket, which can make the requested fruit. Until then
  // nothing here can spawn for the order.
  EXPECT_EQ(BestPair(), "03_basket");
  EXPECT_FALSE(IsSpawnAvailable());

  const std::vector basket{ItemOf<board::SpawnerSettings>("basket/04_basket")};
  EXPECT_TRUE(CanSpawnersCreateItem(basket, ItemOf("01_fruit/05_fruit_01")));
  EXPECT_FALSE(CanSpawnersCreateItem(basket, ItemOf("01_tools/05_tools_01")));
}

TEST_F(AdviceTest, ItemsThatAnOrderIsWaitingForAreNotMergedAway) {
  StartWith({"01_fruit/03_fruit_01"}, {"01_fruit/03_fruit_01", "01_fruit/03_fruit_01"});
  // The pair is still returned, but with a negative weight, and no merge is offered.
  EXPECT_EQ(GetWeightPairItems(GetPairItemsToMerge()), -100);
  EXPECT_FALSE(IsMergeAvailable(true));
}

}  // namespace
}  // namespace game::merge::GameHelper
