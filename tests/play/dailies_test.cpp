/*
 * Plays the daily tasks, the daily gifts and the gift for an update, moving the clock or the date
 * to end a day. Stars earned in play count towards the tasks; reached ones are claimed in the
 * list, or together in the end dialog when the day runs out. The checks compare energy, crystals
 * and the box with exact sums, so a reward paid twice or not at all shows up. The waits in the
 * fixture keep a tap from reaching a dialog that is still opening or closing.
 */
#include "engine/ui/controls/button.h"
#include "game/hud/daily_rewards/daily_rewards.h"
#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/hud/daily_tasks/daily_tasks_item.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/daily_tasks_controller.h"
#include "game/orders/strip/daily_tasks_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/shell/settings/update_settings.h"
#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::hud {
namespace {

using ui::TypeDialog;

constexpr double kDay = 86400;
// No energy comes back by itself above the maximum.
constexpr int kEnergy = 200;

class Dailies : public support::GameTest {
 protected:
  static DailyTasks& Tasks() { return Player().DailyTasks(); }
  static bool IsOpen(TypeDialog type) { return Dialogs().IsHaveDialog(type); }
  static int InBox(const std::string& item) { return Strip().BoxController()->GetCountItems(support::ItemNamed(item)); }

  void WaitForDialog(TypeDialog type) {
    // Being in the list of dialogs is not enough, as a dialog is listed before it takes input.
    game.WaitUntil([&] { return IsOpen(type) && Dialogs().SearchDialogByType(type)->KeyPressHandler(); });
  }
  void WaitForClosing(TypeDialog type) {
    game.WaitUntil([&] { return !IsOpen(type); });
    game.Wait(0.6);
  }
  void CloseTasks() {
    game.Tap("CloseButton");
    WaitForClosing(TypeDialog::DailyTasks);
  }
  void OpenTasks() {
    game.Tap(Strip().DailyTasksController()->DailyTasksItem()->Button());
    WaitForDialog(TypeDialog::DailyTasks);
  }
  // On the board, with the first day's tasks seen and closed.
  void StartDay() {
    Start({.level = 109, .energy = kEnergy, .hasDailies = true});
    game.Tap("PlayButton");
    WaitForDialog(TypeDialog::DailyTasks);
    CloseTasks();
  }
  void EarnUpTo(size_t task) {
    // Adds just what is missing: with a target of 10 and 7 collected it earns 3. Targets rise from
    // task to task, so the earlier ones are reached too. The target must not have been passed
    // already, or the amount would be negative.
    Player().IncrementCountStar(Tasks().tasks.at(task)->countStar - Tasks().countCollectedStars, true);
    game.Wait(0.5);
  }
  Ref<DailyTasksItem> TopRow() { return game.Find<DailyTasksItem>(); }
  void ClaimTopRow() {
    // Held on to, because a claimed row gives up its place and TopRow would then find another.
    const Ref<DailyTasksItem> row = TopRow();
    game.Tap(row);
    game.WaitUntil([&] { return !row->IsCompleted(); });
  }
};

TEST_F(Dailies, TasksBeginAtTheirLevelAndCountStarsFromThen) {
  Start({.level = 108, .hasDailies = true});
  // Earned below level 109, so these 50 stars must not count. The 7 earned at 109 are the whole
  // count.
  Player().IncrementCountStar(50, true);
  EXPECT_FALSE(Tasks().isGenerated);

  Player().SetUserLevel(109);
  Player().IncrementCountStar(7, true);
  game.Step(2);
  const Value saved = game.Saved("profile").At("dailyTasks");
  EXPECT_EQ(saved.At("countCollectedStars").AsInt(), 7);
  EXPECT_TRUE(Tasks().needForceOpenDialog);
  int before = 0;
  for (const auto& task : Tasks().tasks) {
    EXPECT_EQ(task->countStar % 5, 0);
    // The exchange hands over the previous target and stores this one for the next turn, so the
    // targets must rise strictly from above 0.
    EXPECT_GT(task->countStar, std::exchange(before, task->countStar));
  }
}

TEST_F(Dailies, TasksAreClaimedThenTheExtraSetAndADayLaterTheRestOnce) {
  StartDay();
  EarnUpTo(0);
  OpenTasks();
  // Neither the second task nor the final prize has been reached, so both taps must do nothing.
  game.Tap(game.FindAll<DailyTasksItem>().at(1));
  game.Tap("FinalRewardButton");
  EXPECT_TRUE(Tasks().receivedTasks.empty());
  EXPECT_FALSE(Tasks().finalRewardReceived);

  // The second tap must not claim again, and the close button must not work while the reward is
  // being given.
  game.DoubleTap(TopRow());
  game.Tap("CloseButton");
  EXPECT_TRUE(IsOpen(TypeDialog::DailyTasks));
  EXPECT_EQ(Player().countEnergy, kEnergy + 10);
  game.Wait(2);
  CloseTasks();

  game.Relaunch();
  game.Tap("PlayButton");
  game.Wait(1.5);
  EarnUpTo(4);
  OpenTasks();
  for (int i = 0; i < 4; ++i) ClaimTopRow();
  game.Wait(2);
  // The sum for all five tasks, including the 10 claimed before the relaunch.
  EXPECT_EQ(Player().countEnergy, kEnergy + 35);
  EXPECT_EQ(Player().countCrystals, 2);
  for (const char* item : {"01_casket", "01_energychest_01", "02_chest"}) EXPECT_EQ(InBox(item), 1) << item;
  // The extra set replaces the five tasks, and its stars are counted from zero.
  EXPECT_EQ(game.FindAll<DailyTasksItem>().size(), 8);
  EXPECT_TRUE(TopRow()->TaskData()->isAdditional);
  EXPECT_EQ(Tasks().countCollectedStars, 0);
  EXPECT_FALSE(game.IsVisible("FinalRewardButton"));
  CloseTasks();

  // Reaches seven of the eight extra tasks and leaves them unclaimed for the end dialog.
  EarnUpTo(6);
  game.PassTime(kDay);
  WaitForDialog(TypeDialog::DailyTasksEnd);
  game.DoubleTap(game.Get("TakeButton")->WorldPosition());
  WaitForDialog(TypeDialog::DailyTasks);
  EXPECT_EQ(Tasks().tasks.size(), 5);
  // The new day has almost all of its seconds left.
  EXPECT_GT(Tasks().time, kDay - 10);
  game.Relaunch();
  // The seven tasks add 50 - 35 = 15 energy and 5 - 2 = 3 crystals, once, in spite of the double
  // tap and the relaunch.
  EXPECT_EQ(Player().countEnergy, kEnergy + 50);
  EXPECT_EQ(Player().countCrystals, 5);
  EXPECT_EQ(InBox("01_chest"), 0);
}

TEST_F(Dailies, AnOpenListGivesWayToTheEndDialogWhichSumsLikeRewards) {
  StartDay();
  EarnUpTo(4);
  OpenTasks();
  // Lets the day run out while the list is open.
  Tasks().time = 0.1;
  WaitForDialog(TypeDialog::DailyTasksEnd);
  // Equal rewards of the five tasks are added up, so the energy is the same 35 that claiming them
  // one by one gives.
  EXPECT_EQ(game.TextOf("DailyTasksEnd/Rewards"), "x35 x2 x1 x1 x1");
  game.Tap("TakeButton");
  WaitForDialog(TypeDialog::DailyTasks);
  EXPECT_FALSE(IsOpen(TypeDialog::DailyTasksEnd));
  EXPECT_EQ(Dialogs().GetCountDialogs(), 1);
  EXPECT_EQ(Player().countEnergy, kEnergy + 35);
  EXPECT_EQ(InBox("02_chest"), 1);
}

TEST_F(Dailies, ADayThatEndedWithNothingReachedIsReplacedAtTheLaunch) {
  StartDay();
  // One star is short of the first target, as targets are multiples of 5, so the day ends with
  // nothing to pay.
  Player().IncrementCountStar(1, true);
  game.Quit();
  game.PassTime(kDay + 1);
  game.Launch();
  EXPECT_EQ(Tasks().countCollectedStars, 0);
  EXPECT_TRUE(Tasks().needForceOpenDialog);
}

TEST_F(Dailies, TasksWhoseSettingsAreGonePayNothingAndLockNoDialog) {
  // Prepares the save without launching, so that it can be patched before the game reads it.
  support::Prepare(game, {.level = 109, .energy = kEnergy, .hasDailies = true});
  game.PatchSaved("profile", R"({"dailyTasks": {
    "isAvailable": true, "isGenerated": true, "time": 1000, "finalRewardName": "gone", "needForceOpenDialog": true,
    "tasks": [{"id": 0, "nameTask": "gone"}, {"id": 1, "nameTask": "lost"}]}})");
  game.Launch();
  game.Tap("PlayButton");
  WaitForDialog(TypeDialog::DailyTasks);
  // Targets of 0 stars are reached at once: their bars, and the one of the prize, are full.
  for (const auto& row : game.FindAll<DailyTasksItem>()) {
    EXPECT_EQ(row->Node().FindChild("Face/Bar/Area/Filling")->LocalPosition().x, 0);
  }
  EXPECT_EQ(game.Get("FinalBar/Area/Filling")->LocalPosition().x, 0);
  EXPECT_EQ(game.TextOf("FinalBar/Count"), "2/2");
  ClaimTopRow();
  EXPECT_EQ(Tasks().receivedTasks.size(), 1);

  Tasks().time = 0.1;
  WaitForDialog(TypeDialog::DailyTasksEnd);
  game.Tap("TakeButton");
  WaitForDialog(TypeDialog::DailyTasks);
  EXPECT_EQ(Player().countEnergy, kEnergy);
  // Each also accepts an empty list, so this rules out other errors but does not demand one.
  EXPECT_THAT(game.TakeErrors(), testing::Each(testing::HasSubstr("not found")));
}

TEST_F(Dailies, SevenGiftsOnSevenDatesAndThenTheFirstAgain) {
  game.SetDate({2026, 6, 5, 10});
  Start({.level = 117, .energy = kEnergy, .hasDailies = true});
  const auto take = [&] {
    WaitForDialog(TypeDialog::DailyRewards);
    game.DoubleTap(game.Get("TapToGet")->WorldPosition());
    WaitForClosing(TypeDialog::DailyRewards);
  };
  const auto comeBackOn = [&](int day) {
    game.Quit();
    game.SetDate({2026, 6, day, 10});
    game.Launch(3);
  };
  take();
  EXPECT_EQ(Player().DailyRewards().lastDate, "5_6_2026");
  comeBackOn(5);
  EXPECT_FALSE(IsOpen(TypeDialog::DailyRewards));

  // Gaps do not matter, and neither does the direction.
  for (const int day : {6, 9, 8, 15, 16, 20}) {
    // With the gift of the 5th these make seven. The 8th comes after the 9th, because a new gift
    // needs a date other than the last one and not a later one.
    comeBackOn(day);
    take();
  }
  EXPECT_EQ(Player().countEnergy, kEnergy + 25 + 40 + 75);
  EXPECT_EQ(Player().countCrystals, 5 + 8 + 15);
  EXPECT_EQ(Strip().BoxController()->GetAllItemsSettings().size(), 5);
  EXPECT_FALSE(Player().DailyRewards().CheckNeedOpenDialog());

  comeBackOn(21);
  take();
  // The full set of seven was cleared, and the new round has taken its first gift.
  EXPECT_THAT(Player().DailyRewards().GetTakenRewardIds(), testing::ElementsAre(0));
}

TEST_F(Dailies, ACycleThatRanPastTheCardsClosesAtATapWithoutPayingAndStartsAgain) {
  game.SetDate({2026, 6, 5, 10});
  support::Prepare(game, {.level = 117, .energy = kEnergy, .hasDailies = true});
  // All seven gifts are marked as taken while the last date is yesterday, so the dialog opens with
  // nothing left to give. The tap has to close it, empty the list and store today's date.
  game.PatchSaved(
      "profile",
      R"({"dailyRewards": {"enabled": true, "lastDate": "4_6_2026", "takenRewardIds": [0, 1, 2, 3, 4, 5, 6]}})");
  game.Launch();
  WaitForDialog(TypeDialog::DailyRewards);
  game.Tap("TapToGet");
  WaitForClosing(TypeDialog::DailyRewards);
  EXPECT_EQ(Player().countEnergy, kEnergy);
  EXPECT_EQ(Player().countCrystals, 0);
  EXPECT_TRUE(Player().DailyRewards().GetTakenRewardIds().empty());
  EXPECT_EQ(Player().DailyRewards().lastDate, "5_6_2026");
  EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("No reward is available")));
}

TEST_F(Dailies, TheUpdateGiftIsGivenOnce) {
  Start({.level = 110, .energy = kEnergy});
  // A started game already counts the gift as given. Without the flag the next launch offers it.
  Player().ClearFlag(shell::UpdateSettings::Instance().GetFlagName());
  game.Relaunch();
  WaitForDialog(TypeDialog::Update);
  EXPECT_EQ(game.TextOf("Update/Rewards"), "x15 x50");
  game.DoubleTap("TakeButton");
  WaitForClosing(TypeDialog::Update);
  game.Relaunch(3);
  EXPECT_FALSE(IsOpen(TypeDialog::Update));
  EXPECT_EQ(Player().countCrystals, 15);
  EXPECT_EQ(Player().countEnergy, kEnergy + 50);
}

}  // namespace

}  // namespace game::hud
