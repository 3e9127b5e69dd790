/*
 * Pins the bot's arithmetic on small hand-made lists of wanted and owned item levels, and then how
 * a task's progress record reacts to a gain.
 */
#include "game/devtools/bot/merge_cost.h"

#include <gtest/gtest.h>

#include "game/devtools/bot/task_progress.h"

namespace game::devtools {
namespace {

TEST(MergeCost, CountsWhatLowerItemsDoNotCover) {
  EXPECT_EQ(GetRemainingMergeCost({3}, {2, 1, 1}), 0);
  // A level n weighs 2^n: 4 + 4 wanted, less the 4 and 2 owned, leaves 2.
  EXPECT_EQ(GetRemainingMergeCost({2, 2}, {2, 1}), 2);
  EXPECT_EQ(GetRemainingMergeCost({1}, {}), 2);
  EXPECT_EQ(GetRemainingMergeCost({2}, {5}), 4) << "a higher item cannot be split";
  EXPECT_EQ(GetRemainingMergeCost({3, 2}, {2}), 8) << "an exact match is not merged away";
}

TEST(MergeCost, OnlyWhatRaisesNoCostIsSurplus) {
  // Both 1s are needed to make the 2, and a third one is spare.
  EXPECT_FALSE(CanRemoveSurplus({2}, {1, 1}, 1));
  EXPECT_TRUE(CanRemoveSurplus({2}, {1, 1, 1}, 1));
  EXPECT_FALSE(CanRemoveSurplus({}, {1}, 2));
}

TEST(TaskProgress, AGainClearsTheMarksButNotTheRotation) {
  TaskProgress progress{.BestDeficit = 4, .StagnantDecisions = 64, .Deferred = true, .RetryNextRound = true};
  progress.ResumeNextRound();
  progress.IdleDecisions = 2;
  // Equalling the best deficit of 4 is no gain, so the idle count stays until 2 beats it.
  progress.Observe(4);
  EXPECT_EQ(progress.IdleDecisions, 2);
  progress.Observe(2);
  EXPECT_EQ(progress.IdleDecisions, 0);
  EXPECT_EQ(progress.Attempt, 1);
}

}  // namespace
}  // namespace game::devtools
