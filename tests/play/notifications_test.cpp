/*
 * Checks which local notifications are pending while the player is away and when they fire. Two
 * tests set a date, lose focus or quit, and read the platform's live schedule; the first also
 * requires that coming back empties it. The last test feeds fixed times straight to the night
 * rule, which the others see only through fire times.
 */
#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/profile/user.h"
#include "game/shell/services/local_notifications_controller.h"
#include "game/support/game_test.h"

namespace game {
namespace {

using platform::DateTime;

using NotificationsPlay = support::GameTest;

TEST_F(NotificationsPlay, LeavingSchedulesThemOutOfTheNightAndReturningCancelsThem) {
  const auto& scheduled = game.Platform().notifications.scheduled;
  Start({.energy = 85});
  game.SetDate({2026, 6, 15, 22, 30});
  game.LoseFocus();
  ASSERT_EQ(scheduled.size(), 6u);
  // The night rule turns the hours 23 to 9 into 11 and keeps the minutes, so 23:00 becomes 11:00
  // here. Id 300 comes twelve hours after leaving, at 10:30, already outside the night.
  EXPECT_EQ(scheduled.at(100).fireTime.ToString(), "2026-06-16 11:00:00");
  EXPECT_EQ(scheduled.at(300).fireTime.ToString(), "2026-06-16 10:30:00");
  EXPECT_EQ(scheduled.at(304).fireTime.ToString(), "2026-06-20 10:30:00");
  // Numbers follow the order of firing, not the ids: 10:30 gets 1, 11:00 gets 2.
  EXPECT_EQ(scheduled.at(300).number, 1);
  EXPECT_EQ(scheduled.at(100).number, 2);
  EXPECT_EQ(scheduled.at(100).title, "Fennimark");
  game.GainFocus();
  EXPECT_TRUE(scheduled.empty());

  game.PassTime(3600);
  game.Quit();
  EXPECT_FALSE(scheduled.contains(100)) << "the energy is full";
  EXPECT_TRUE(scheduled.contains(300));
  game.Launch();
  EXPECT_TRUE(scheduled.empty());
}

TEST_F(NotificationsPlay, AWaitingDailyRewardIsRecalledWhenTheDayEnds) {
  const auto& scheduled = game.Platform().notifications.scheduled;
  Start({.level = 110});
  hud::DailyTasks& tasks = Player().DailyTasks();
  ASSERT_TRUE(tasks.isAvailable);
  game.SetDate({2026, 6, 15, 14, 35});
  game.LoseFocus();
  EXPECT_FALSE(scheduled.contains(200)) << "nothing to claim yet";
  EXPECT_EQ(scheduled.at(300).fireTime.ToString(), "2026-06-16 11:35:00");
  game.GainFocus();

  tasks.countCollectedStars = 1000;
  // From 14:35, three hours left gives 17:35, ten hours gives 00:35 and so 11:35 by the night
  // rule, and zero still waits one hour.
  for (const auto& [timeLeft, fireTime] :
       {std::pair{3 * 3600.0, "2026-06-15 17:35:00"}, std::pair{10 * 3600.0, "2026-06-16 11:35:00"},
        std::pair{0.0, "2026-06-15 15:35:00"}}) {
    tasks.time = timeLeft;
    game.LoseFocus();
    EXPECT_EQ(scheduled.at(200).fireTime.ToString(), fireTime) << timeLeft;
    game.GainFocus();
  }
}

TEST(NightRule, MovesTheHourAndKeepsTheMinutes) {
  // 22:59 and 10:00 are the edges that stay. Late evening moves to the next day, here across a
  // month end, while a time after midnight keeps its date.
  const std::pair<DateTime, DateTime> kCases[] = {
      {{2026, 6, 15, 22, 59}, {2026, 6, 15, 22, 59}}, {{2026, 6, 30, 23, 5}, {2026, 7, 1, 11, 5}},
      {{2026, 6, 15, 0, 0}, {2026, 6, 15, 11, 0}},    {{2026, 6, 15, 9, 59, 30}, {2026, 6, 15, 11, 59, 30}},
      {{2026, 6, 15, 10, 0}, {2026, 6, 15, 10, 0}},
  };
  for (const auto& [time, moved] : kCases) {
    EXPECT_EQ(shell::LocalNotificationsController::GetComfortableTime(time).ToString(), moved.ToString());
  }
}

}  // namespace
}  // namespace game
