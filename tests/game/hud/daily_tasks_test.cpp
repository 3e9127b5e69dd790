/*
 * Checks the daily star tasks of a loaded player: which targets a location gives, and when a
 * finished or ended set is replaced. Stars are counted through the player, reached tasks and the
 * final reward are received from the daily tasks, and TryNeedRegenerate then decides whether the
 * set stays. The order of calls matters, because a reward still owed holds the set back.
 */
#include "game/hud/daily_tasks/daily_tasks.h"

#include "game/profile/user.h"
#include "game/support/game_test.h"
#include "game/support/launch_services.h"

namespace game::hud {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class DailyTasksModel : public support::GameTest {
 protected:
  DailyTasks& Load(std::string_view json) {
    game.PatchSaved("profile", json);
    support::LaunchServices(game);
    return Player().DailyTasks();
  }

  static std::vector<int> Targets(const DailyTasks& daily) {
    std::vector<int> targets;
    for (const auto& task : daily.tasks) targets.push_back(task->countStar);
    return targets;
  }
  static std::vector<int> Ids(const DailyTasks& daily) {
    std::vector<int> ids;
    for (const auto& task : daily.tasks) ids.push_back(task->id);
    return ids;
  }
};

// The star counts of the main set are 40, 100, 200, 320 and 480; each location scales them by its own factor and the
// result goes to the nearest multiple of five.
TEST_F(DailyTasksModel, TargetsFollowTheLocationAndComeToTheNearestFive) {
  struct Case {
    int location;
    std::vector<int> targets;
  };
  DailyTasks& daily = Load(R"({"userLevel": 109})");
  // The first row fits a factor of 0.8: 40 gives 32 and so 30, 320 gives 256 and so 255, 480 gives
  // 384 and so 385.
  for (const Case& each :
       {Case{1, {30, 80, 160, 255, 385}}, Case{12, {50, 125, 250, 395, 595}}, Case{6, {40, 100, 200, 320, 480}}}) {
    SCOPED_TRACE(each.location);
    Player().SetCurrentLocationId(each.location);
    // Cleared for each case, so that the checks below see what this TryGenerate wrote and not what
    // an earlier one left.
    daily.finalRewardName = "";
    daily.needForceOpenDialog = false;
    daily.TryGenerate();
    EXPECT_THAT(Targets(daily), ElementsAreArray(each.targets));
    EXPECT_THAT(Ids(daily), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(daily.finalRewardName, "final_reward");
    EXPECT_TRUE(daily.needForceOpenDialog);
    EXPECT_EQ(daily.time, 86400);
  }
}

TEST_F(DailyTasksModel, AClaimedDayIsFollowedByTheExtraSetWhichRepeatsUntilTheDayEnds) {
  DailyTasks& daily = Load(R"({"userLevel": 109, "currentLocationId": 6})");
  // 480 is the last target at location 6, so all five tasks are reached at once.
  Player().IncrementCountStar(480, false);
  for (const auto& task : daily.GetTasks(true, true)) daily.ReceiveTask(task);
  daily.TryNeedRegenerate();
  EXPECT_EQ(daily.tasks.size(), 5u) << "the final reward is still owed";
  daily.ReceiveFinalReward();
  daily.TryNeedRegenerate();

  EXPECT_TRUE(daily.isAdditionalMode);
  EXPECT_EQ(daily.countCollectedStars, 0);
  EXPECT_THAT(Ids(daily), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(daily.receivedTasks.size(), 5u);
  EXPECT_TRUE(daily.tasks.back()->isAdditional);
  EXPECT_EQ(daily.finalRewardName, "final_reward");
  EXPECT_FALSE(daily.CheckAvailableToReceiveFinalReward());

  // The highest target reaches the three extra tasks together. The next three join the eight
  // already listed, with no final reward received in between.
  Player().IncrementCountStar(daily.tasks.back()->countStar, false);
  for (const auto& task : daily.GetTasks(true, true)) daily.ReceiveTask(task);
  daily.TryNeedRegenerate();
  EXPECT_EQ(daily.tasks.size(), 11u);
  EXPECT_EQ(daily.countCollectedStars, 0);
}

TEST_F(DailyTasksModel, AnEndedDayKeepsWhatWasReachedAndOtherwiseStartsAgain) {
  DailyTasks& daily = Load(R"({"userLevel": 109, "currentLocationId": 6})");
  // 45 passes the first target of 40 but not the second of 100, which leaves one reward to claim.
  Player().IncrementCountStar(45, false);
  daily.UpdateTime(86400, false, false);
  EXPECT_EQ(daily.time, 0);
  daily.TryNeedRegenerate();
  EXPECT_EQ(daily.countCollectedStars, 45) << "the first task waits to be claimed";
  EXPECT_TRUE(daily.CheckAreNotChoppedRewards());

  daily.ReceiveTask(daily.GetCurrentTask());
  daily.TryNeedRegenerate();
  EXPECT_EQ(daily.countCollectedStars, 0);
  EXPECT_TRUE(daily.receivedTasks.empty());
  EXPECT_EQ(daily.time, 86400);
}

}  // namespace
}  // namespace game::hud
