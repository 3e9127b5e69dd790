/*
 * Drives the scheduler of timed activities through merge counts, idle time and saved delays, and
 * reads back which merge activity runs. Merges are counted straight on the profile, so no board is
 * needed. Most tests hold the short and long rotations back, so that what starts comes from the
 * middle one.
 */
#include "game/events/activities_controller.h"

#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/support/game_test.h"
#include "game/support/merge_activities.h"

namespace game::events {
namespace {

using support::MergeActivities;

// Just past the rest the scheduler asks for: below, 2.5 seconds after the release are too few and
// 3.1 are enough.
constexpr double kIdleSeconds = 3.1;

class Scheduler : public support::GameTest {
 protected:
  // Only the middle rotation is free to start anything.
  void StartWithMiddleRotation() {
    support::Prepare(game, {.level = support::kMergeActivityLevel});
    // The delays go into the saved profile before the launch that reads it, and are far longer
    // than a test runs.
    game.PatchSaved("profile", R"({"delayBetweenShortActivities": 9e6, "delayBetweenLongActivities": 9e6})");
    game.Launch(kIdleSeconds);
  }

  static void Merge(int times) {
    for (int i = 0; i < times; ++i) Player().GetMainGameField().IncrementCountMergeActions();
  }

  static TypeActivity Running() { return App().ActivitiesController().GetActiveMergeTypeActivity(); }

  // The player never looks in, so there is no last look.
  void EndRunningActivity() {
    // Held from the start, because GetActiveMergeActivity no longer finds an activity that has
    // finished.
    const Ref<MergeActivity> activity = MergeActivities().GetActiveMergeActivity();
    activity->SetRemainingTime(0);
    game.Step();
    activity->TryDisable();
  }
};

TEST_F(Scheduler, WaitsForTenMergesOfThisRunAndForThePlayersHandToRest) {
  StartWithMiddleRotation();
  Merge(9);
  game.Relaunch(kIdleSeconds);
  // Eighteen merges in total, but nine in this run, so the relaunch must have dropped the first
  // nine.
  Merge(9);
  game.Wait(kIdleSeconds);
  EXPECT_EQ(Running(), TypeActivity::None);

  game.Press(Vec2{0, 700});
  // The tenth merge comes while the finger is down, and the wait that follows does not count as
  // rest because the press goes on.
  Merge(1);
  game.Wait(kIdleSeconds);
  game.Release();
  game.Wait(2.5);
  EXPECT_EQ(Running(), TypeActivity::None);
  game.Wait(0.6);
  EXPECT_EQ(Running(), TypeActivity::CraftsFair);
  EXPECT_EQ(game.Platform().analytics.Events("crafts_fair_start").size(), 1u);
}

TEST_F(Scheduler, TheMergeActivitiesTakeTurnsWithARestBetween) {
  StartWithMiddleRotation();
  for (const TypeActivity expected : {TypeActivity::CraftsFair, TypeActivity::SummerHarvest,
                                      TypeActivity::MinstrelFestival, TypeActivity::CraftsFair}) {
    Merge(10);
    // No frame passes after the merges, so it is the tenth merge itself that starts the activity.
    ASSERT_EQ(Running(), expected);
    // Merges made while an activity runs must not count towards the next one; the zero below shows
    // it.
    Merge(10);
    EndRunningActivity();
    // 36 hours in seconds.
    EXPECT_EQ(Player().delayBetweenMiddleActivities, 129600);
    EXPECT_EQ(Player().GetMainGameField().GetCountMergeActions(), 0);

    Merge(10);
    EXPECT_EQ(Running(), TypeActivity::None);
    Player().SetDelayBetweenMiddleActivity(0);
  }
}

TEST_F(Scheduler, BelowEveryGateNothingStartsButTheRotationsMoveOn) {
  Start({.level = 105});
  game.Wait(kIdleSeconds);
  // A name that is no activity is taken as no last activity, so the rotation begins with its
  // first, CraftsFair.
  Player().SetFlag("last_middle_activity", "nonsense");
  Merge(10);
  EXPECT_EQ(Player().GetFlagString("last_shorts_activity"), "Dig");
  EXPECT_EQ(Player().GetFlagString("last_middle_activity"), "CraftsFair");
  EXPECT_EQ(Player().GetFlagString("last_long_activity"), "FoolsKing");
  // Nothing started, so the count was not cleared and the eleventh merge moves the rotations on
  // again.
  Merge(1);
  EXPECT_EQ(Player().GetFlagString("last_shorts_activity"), "CastleJourney");
  EXPECT_EQ(Player().GetFlagString("last_middle_activity"), "SummerHarvest");
  EXPECT_EQ(Player().GetFlagString("force_activity"), "NewMoon");
  EXPECT_EQ(Running(), TypeActivity::None);
}

TEST_F(Scheduler, AForcedStartIgnoresTheGatesButNotARunningRival) {
  StartWithMiddleRotation();
  Player().SetDelayBetweenMiddleActivity(1000);
  // The second MinstrelFestival must not restart the first: the stage stays 1 and the box keeps 3
  // items. SummerHarvest is then refused with a log line.
  for (const TypeActivity type :
       {TypeActivity::MinstrelFestival, TypeActivity::MinstrelFestival, TypeActivity::SummerHarvest}) {
    App().ActivitiesController().TryActivateForceActivity(type);
  }
  EXPECT_EQ(Running(), TypeActivity::MinstrelFestival);
  EXPECT_EQ(MergeActivities().MinstrelFestival().GetStage(), 1);
  EXPECT_EQ(MergeActivities().MinstrelFestival().GetCountItemsInBoxItems(), 3);
  EXPECT_TRUE(game.Logged("Can't force activate SummerHarvest. Activity MinstrelFestival is already active."));
}

}  // namespace
}  // namespace game::events
