#include <set>

#include "game/events/activities_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/support/game_test.h"
#include "game/support/monkey.h"
#include "game/support/supply.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "support/screen_reader.h"

namespace game {
namespace {

using events::TypeActivity;

constexpr double kDay = 24 * 3600;
constexpr int kDays = 365;
// Where every rotation has something to offer.
constexpr int kLevel = 305;

// A player who comes back once a day, merges a little, and goes about whatever the game shows.
TEST(Calendar, AYearOfDailyPlayRunsEveryRotationWithNoErrorAndNoStuckDialog) {
  support::Harness game;
  game.LaunchBlank();
  const std::vector<support::PlacedItem> generators = support::Supply(kLevel).GeneratorsInRow(8);
  game.Quit();
  support::Prepare(game, {.level = kLevel, .crystals = 500, .energy = 100, .board = generators, .hasDailies = true});
  game.SetDate({2026, 1, 1, 10, 0});
  game.Launch();

  support::Monkey player(game, 7);
  std::set<TypeActivity> seen;
  for (int day = 0; day < kDays; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    ASSERT_TRUE(player.FindWayToBoard()) << Dialogs().GetCountActiveDialogs() << " of " << Dialogs().GetCountDialogs()
                                         << " dialogs are open\n"
                                         << support::DescribeScreen();
    for (int merge = 0; merge < 10; ++merge) Player().GetMainGameField().IncrementCountMergeActions();
    game.Wait(3);
    const events::ActivitiesController& scheduler = App().ActivitiesController();
    for (const TypeActivity type : {scheduler.GetActiveShortTypeActivity(), scheduler.GetActiveMergeTypeActivity(),
                                    scheduler.GetActiveBattlePassTypeActivity()}) {
      seen.insert(type);
    }
    // Once a week the game is closed overnight; on other days it waits in the background.
    const bool closes = day % 7 == 6;
    if (closes) game.Quit();
    game.PassTime(kDay);
    if (closes) game.Launch();
  }
  // The castle journey never runs in this game.
  for (const TypeActivity type : engine::EnumValues<TypeActivity>()) {
    if (type == TypeActivity::None || type == TypeActivity::CastleJourney) continue;
    EXPECT_TRUE(seen.contains(type)) << EnumName(type);
  }
}

}  // namespace
}  // namespace game
