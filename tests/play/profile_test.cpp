/*
 * Checks what the player's profile makes of absence and of damaged data. The first group spends
 * energy, leaves the game in different ways for ten minutes and expects the same gain whichever
 * way was taken. The second puts broken or negative values into the saves while the game is closed
 * and looks at what the next launch does with them.
 */
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/support/game_test.h"

namespace game {
namespace {

using testing::SizeIs;
using testing::StartsWith;

constexpr double kTenMinutes = 600;

class EnergyWhileAway : public support::GameTest {
 protected:
  // Spending 20 of the 100 leaves 80, below full, so that there is room for energy to come back.
  EnergyWhileAway() {
    Start();
    Player().DecrementCountEnergy(20, true);
    game.Step();
  }

  // However the player comes and goes afterwards, there is no more.
  void ExpectFiveBackOnce() {
    // Five units in 600 seconds is one in 120. The absence leaves almost no remainder, so the
    // counter towards the next unit must be near its beginning, and a further relaunch must not
    // pay for the same ten minutes again.
    EXPECT_EQ(Player().GetCountEnergy(), 85);
    game.PassTime(1);
    game.Relaunch();
    EXPECT_EQ(Player().GetCountEnergy(), 85);
    EXPECT_LT(Player().timeForEnergyRegenerate, 10);
  }
};

TEST_F(EnergyWhileAway, Closed) {
  game.Quit();
  game.PassTime(kTenMinutes);
  game.Launch();
  ExpectFiveBackOnce();
}

TEST_F(EnergyWhileAway, Killed) {
  // No orderly closing takes place, so the absence has to be measured from what was saved before.
  game.Kill();
  game.PassTime(kTenMinutes);
  game.Launch();
  ExpectFiveBackOnce();
}

TEST_F(EnergyWhileAway, Unfocused) {
  game.LoseFocus();
  // Runs 600 frames of one second each. Nothing is added while the game is out of focus; the gain
  // comes on return.
  game.Step(600, 1);
  EXPECT_EQ(Player().GetCountEnergy(), 80);
  game.GainFocus();
  ExpectFiveBackOnce();
}

TEST_F(EnergyWhileAway, UnfocusedAndThenClosed) {
  game.LoseFocus();
  // The two halves fall on either side of the quit, and together they must count as one absence of
  // 600 seconds.
  game.PassTime(kTenMinutes / 2);
  game.Quit();
  game.PassTime(kTenMinutes / 2);
  game.Launch();
  ExpectFiveBackOnce();
}

TEST_F(EnergyWhileAway, UnfocusedAndThenRestarted) {
  game.LoseFocus();
  game.PassTime(kTenMinutes);
  // Both the restart and the focus that returns after it could pay for the absence. Only one of
  // them may.
  App().RestartGame(false);
  game.Wait(1);
  game.GainFocus();
  ExpectFiveBackOnce();
}

TEST_F(EnergyWhileAway, SettingTheDevicesClockGivesNothing) {
  game.Quit();
  // Only the date changes and no time passes, so the gain cannot be derived from the calendar
  // alone.
  game.SetDate({2026, 6, 15, 20, 0});
  game.Launch();
  EXPECT_EQ(Player().GetCountEnergy(), 80);
}

using DamagedSave = support::GameTest;

TEST_F(DamagedSave, StartsAfreshAndKeepsTheTextInItsReport) {
  // The text breaks off in the middle of a name. The 900 crystals in its readable part must not be
  // taken over.
  const std::string damaged = R"({"countCrystals": 900, "flags": [{"_na)";
  for (const auto& [key, name] : {std::pair<std::string, std::string>{"profile", "user"},
                                  {"main_game_field", "main_game_field"},
                                  {"tournaments", "tournament"},
                                  {"merge_activities", "merge_activities"},
                                  {"battle_pass_activities", "battle_pass"}}) {
    SCOPED_TRACE(key);
    // Cleared in each round, so that the two events counted below belong to this save only.
    game.Platform().analytics.records.clear();
    game.SetSaved(key, damaged);
    game.Launch();
    EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr("is unreadable")).Times(1));
    EXPECT_EQ(Player().GetCountCrystals(), 0);
    EXPECT_GT(game.Saved(key).At("saveId").AsInt(), 0);

    const auto events = game.Platform().analytics.Events("not_valid_save");
    ASSERT_THAT(events, SizeIs(2));
    EXPECT_EQ(events[0].parameters.at(0).name, "message");
    EXPECT_THAT(std::get<std::string>(events[0].parameters.at(0).value), StartsWith("name:" + name + " message:"));
    EXPECT_EQ(events[1].parameters.at(0), (platform::AnalyticsParameter{"save", "name:" + name + " save:" + damaged}));
    // Closes the game so that the next damaged text is put in place while nothing is running.
    game.Quit();
  }
}

TEST_F(DamagedSave, HoldsADebtInABalanceAtNothing) {
  Start();
  game.Quit();
  game.PatchSaved("profile", R"({"countCrystals": -5, "countStar": -1, "countEnergy": -2000000000})");
  game.Launch();
  EXPECT_EQ(Player().GetCountCrystals(), 0);
  EXPECT_EQ(Player().countStar, 0);
  // The debt is close to the lower end of a 32-bit integer, and the time to full energy must still
  // come out positive. Regeneration then starts from 0, so ten minutes give 5.
  EXPECT_GT(Player().GetTimeToFullRegenerateEnergy(), 0);
  game.PassTime(kTenMinutes);
  EXPECT_EQ(Player().GetCountEnergy(), 5);
}

}  // namespace
}  // namespace game
