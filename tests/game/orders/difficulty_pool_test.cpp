/*
 * Checks the deck of difficulty cards that decides how hard the next order is, and the rating of
 * an order that already exists. A deck is built from entries, spread evenly, rid of long streaks
 * and read from the front. The passes work in place on plain lists of numbers, so they are tested
 * apart from the pool.
 */
#include "game/orders/generation/difficulty_pool.h"

#include <gmock/gmock.h>

#include <set>

#include "game/orders/data/task_data.h"
#include "game/profile/user.h"
#include "game/support/launch_services.h"

namespace game::orders {
namespace {

using Cards = std::vector<int>;

DifficultyTaskSettings Entry(int difficulty, int countInPool) {
  DifficultyTaskSettings entry;
  entry.difficulty = difficulty;
  entry.countInPool = countInPool;
  return entry;
}

class DifficultyPoolTest : public testing::Test {
 protected:
  DifficultyPoolTest() { support::LaunchServices(game); }

  support::Harness game;
  DifficultyPool pool;
};

TEST(DifficultyPool, SpreadsEachValueEvenlyTheRarestFirst) {
  const std::pair<Cards, Cards> cases[] = {{{0, 0, 0, 1}, {0, 0, 1, 0}},
                                           {{0, 0, 1, 1, 2, 2}, {0, 1, 2, 0, 2, 1}},
                                           {{0, 0, 0, 0, 1, 1, 2}, {0, 0, 1, 0, 2, 1, 0}},
                                           {{}, {}}};
  // Copied, because the pass rearranges the cards in place. In the third row the lone 2 lands at
  // index 4, the two 1s at 2 and 5, and the 0s fill the rest.
  for (auto [cards, spread] : cases) {
    DifficultyPool::AutoEvenSpreadPass(cards);
    EXPECT_EQ(cards, spread);
  }
}

TEST_F(DifficultyPoolTest, BreaksUpStreaksWhereItCan) {
  for (int round = 0; round < 20; ++round) {
    Cards cards = {0, 0, 0, 1, 2, 3, 4};
    DifficultyPool::AntiStreakPass(cards, 2);
    EXPECT_THAT(cards, testing::UnorderedElementsAre(0, 0, 0, 1, 2, 3, 4));
    // Three 0s in a row would be one more than the limit of 2.
    EXPECT_EQ(std::search_n(cards.begin(), cards.end(), 3, 0), cards.end());
  }

  // Where it cannot, it still ends and loses no card.
  for (const Cards& hopeless : {Cards{2, 2, 2}, Cards{0, 0, 0, 0, 0, 0, 0, 0, 1}}) {
    Cards cards = hopeless;
    DifficultyPool::AntiStreakPass(cards, 2);
    EXPECT_THAT(cards, testing::UnorderedElementsAreArray(hopeless));
  }
}

TEST_F(DifficultyPoolTest, OnlyAProfilesFirstDeckIsUnshuffled) {
  // The negative count adds no cards of difficulty 3.
  const std::vector<DifficultyTaskSettings> entries = {Entry(0, 2), Entry(1, 2), Entry(2, 2), Entry(3, -5)};
  pool.BuildProbabilityPoolTaskSettings(entries);
  EXPECT_EQ(pool.Cards(), (Cards{0, 1, 2, 0, 2, 1}));

  std::set<Cards> decks;
  for (int deck = 0; deck < 10; ++deck) {
    pool.BuildProbabilityPoolTaskSettings(entries);
    decks.insert(pool.Cards());
  }
  // A shuffle may repeat a deck, so only some difference among ten is asked for.
  EXPECT_GT(decks.size(), 1u);
}

TEST_F(DifficultyPoolTest, HardCardsAreThrownAwayWhileAHardOrderIsOpen) {
  pool.SetCards({3, 0, 3});
  // Asking does not take the card: the 3 stays in front until the next call, with a hard order
  // open, throws it away and answers 0. That 0 stays too, until it is removed below. Then only a 3
  // is left, which is thrown away as well, and the pool fills itself again.
  EXPECT_EQ(pool.GetDifficultyTask(false), 3);
  EXPECT_EQ(pool.GetDifficultyTask(true), 0);
  EXPECT_EQ(pool.Cards(), (Cards{0, 3}));

  pool.RemoveDifficultyTaskSettings(0);
  EXPECT_LT(pool.GetDifficultyTask(true).value(), 3);
  EXPECT_GT(pool.Cards().size(), 10u);
}

TEST_F(DifficultyPoolTest, AReadyMadeOrderGetsTheLowestDifficultyThatFitsOrElseTheNearest) {
  const std::vector<DifficultyTaskSettings> entries = {
      {2, 20, 40, 60, 80, 1, {}}, {1, 10, 20, 20, 40, 1, {}}, {0, 5, 10, 10, 20, 1, {}}};
  // Both the single items and the total must fit. 10 and 10 suit difficulties 0 and 1, and the
  // lower wins although it is listed last. A single 20 is too large an item for 0. A total of 50
  // is 10 away from both 40 and 60 and goes to the lower; 51 is nearer to 60.
  const std::pair<std::vector<int>, int> cases[] = {{{10, 10}, 0}, {{10, 15}, 1}, {{20}, 1},
                                                    {{1}, 0},      {{50}, 1},     {{51}, 2}};
  for (const auto& [stars, difficulty] : cases) {
    TaskData task;
    for (const int count : stars) {
      task.AddSubTask(std::make_shared<SubTaskData>());
      task.GetSubTasks().back()->SetCountStar(count);
    }
    EXPECT_EQ(CalculateDifficultyTask(task, entries), difficulty) << testing::PrintToString(stars);
  }
}

}  // namespace
}  // namespace game::orders
