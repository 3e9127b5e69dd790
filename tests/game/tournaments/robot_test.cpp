/*
 * Checks the robot opponents of a race: that their random steps add up to the target, and that
 * both passing time and the player's orders make them advance.
 */
#include "game/tournaments/race/robot.h"

#include <gmock/gmock.h>

#include <numeric>

namespace game::tournaments {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TournamentRobot, StepsAddUpToTheTargetEvenWithUnworkableSettings) {
  struct Case {
    int count, min, max, total;
  };
  // Some limits cannot meet the total: 2 steps of at most 10 reach only 20 of 100, and 35 steps of
  // at least 7 make 245 for a target of 95. The sum must win over the limits.
  for (const Case& each : {Case{11, 10, 30, 100}, Case{0, 10, 30, 100}, Case{2, 10, 10, 100}, Case{4, 0, 0, 50},
                           Case{35, 7, 99, 95}, Case{5, 10, 30, 0}}) {
    for (uint64_t seed = 0; seed < 20; ++seed) {
      RandomSource random(seed);
      const std::vector<int> steps = RobotController::BuildSteps(each.count, each.min, each.max, each.total, random);
      EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0), each.total) << each.count << " steps, seed " << seed;
    }
  }
}

TEST(TournamentRobot, KeepsUpWithBothTheClockAndThePlayersOrders) {
  Robot robot{};
  robot.timeToWin = 500;
  robot.steps = {5, 0, 15, 20, 25};
  // One robot carries its state through all these calls, so their order matters. The zero step is
  // never returned: after 5 comes 15.
  EXPECT_THAT(robot.UpdateTime(99, 99), IsEmpty());
  EXPECT_THAT(robot.TryIncrStepByTaskComplete(), ElementsAre(5));
  EXPECT_THAT(robot.UpdateTime(0.5, 200), IsEmpty()) << "it looks at the clock once a second";
  EXPECT_THAT(robot.UpdateTime(0.5, 200), ElementsAre(15));
  EXPECT_THAT(robot.TryIncrStepByTaskComplete(), IsEmpty()) << "it is ahead of the player";
  // Far past the 500 seconds, all the steps left come in one update.
  EXPECT_THAT(robot.UpdateTime(1, 1e6), ElementsAre(20, 25));
  EXPECT_THAT(robot.TryIncrStepByTaskComplete(), IsEmpty());
}

}  // namespace
}  // namespace game::tournaments
