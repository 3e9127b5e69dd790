/*
 * Plays the academy event in a simulated game: its fifteen orders, its dialog and the three gifts
 * on the way. The helpers build on each other: a prepared player is launched, the event is
 * switched on and its opening dialogs are closed. From there a test hands orders in on the board
 * or writes the task index straight into the model, and then opens the dialog, which pays the
 * gifts that are due and presents them in chests. The last tests leave the dialogs aside and call
 * the generator of the series with a chosen location and pool of items.
 */
#include "game/side_events/academy/academy.h"

#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/merge/game_helper_orders.h"
#include "game/orders/strip/academy_controller.h"
#include "game/orders/strip/academy_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/side_events/academy/academy_dialog.h"
#include "game/side_events/academy/academy_gift_item.h"
#include "game/side_events/academy/academy_reward_panel.h"
#include "game/side_events/academy/academy_series.h"
#include "game/side_events/academy/academy_sub_task_item.h"
#include "game/side_events/academy/academy_tasks_item.h"
#include "game/support/board.h"
#include "game/support/game_test.h"
#include "game/support/orders.h"
#include "game/support/supply.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::side_events {
namespace {

using ui::TypeDialog;

class AcademyPlay : public support::GameTest {
 protected:
  static Academy& Model() { return Player().Academy(); }

  // With the generators that the player has been handed by the academy's first level.
  void Launch() {
    // The generators are worked out while a blank game runs. The player is then prepared between
    // the quit and the second launch, which starts from that state.
    game.LaunchBlank();
    const std::vector<support::PlacedItem> generators = support::Supply(218).GeneratorsInRow(8);
    game.Quit();
    support::Prepare(game, {.level = 218, .board = generators});
    support::PrepareOrders(game, {{"prince", {"07_tools_01"}}});
    game.Launch();
  }

  // Up to the moment when the announcement and the academy's dialog have been closed.
  support::Board Begin() {
    Launch();
    const support::Board board = support::Board::Open(game);
    // Switching the event on brings up the announcement, and its continue button leads to the
    // academy's dialog, so Close() has a dialog to wait for.
    Model().ActiveMode();
    game.Tap(game.WaitFor("AcademyInfo/ContinueButton"));
    Close();
    return board;
  }

  void OpenDialog() {
    game.Tap(Strip().AcademyController()->AcademyItem()->Button());
    game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::Academy); });
  }

  // Finding the button is not enough: a tap that comes while the dialog is still busy with its
  // walk leaves it open, hence the extra wait. Returning once the dialog object is gone lets the
  // next step start from a clear screen.
  void Close() {
    game.WaitFor("Academy/CloseButton");
    game.Wait(1);
    game.Tap("Academy/CloseButton");
    game.WaitUntil([&] { return !game.Find<AcademyDialog>(); }, 2);
  }

  // Waits for the chest to appear, lets it play, and taps to dismiss it. It returns only when the
  // chest has gone, so two calls in a row collect two chests and not the same one twice.
  void CollectGift() {
    game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::ChestReward); });
    game.Wait(4.5);
    game.Tap(kZero);
    game.WaitUntil([] { return !Dialogs().IsHaveDialog(TypeDialog::ChestReward); }, 5);
  }

  // The announcement's dialog comes back to tell of the end. Once it is acknowledged, no dialog
  // may be left, the event is off, its orders are gone from the field's data and the end has been
  // logged once.
  void AcknowledgeEnd() {
    game.Tap(game.WaitFor("AcademyInfo/ContinueButton"));
    game.Wait(1);
    EXPECT_EQ(Dialogs().GetCountDialogs(), 0);
    EXPECT_FALSE(Model().IsActive());
    EXPECT_TRUE(Player().GetMainGameField().GetAcademyTasksData().empty());
    EXPECT_EQ(game.Platform().analytics.Events("finish_academy").size(), 1U);
  }

  static board::ItemSettingsList PoolAt(int level) {
    return merge::GameHelper::GetAvailableItemsForTasks(support::Supply(level).Generators());
  }

  // Adds up the crystals that the settings give for these gifts, numbered from 1. Entries of
  // another kind or reward type are passed over. Expected totals come from here, so a change of
  // the amounts in the settings does not break the tests.
  static int CrystalsIn(std::initializer_list<int> gifts) {
    int count = 0;
    for (const int gift : gifts) {
      for (const auto& entry : Model().GetRewardSettingsByRewardIndex(gift)) {
        const auto amount = entry.As<profile::RewardsSimpleSettings>();
        if (amount && amount->GetTypeReward() == profile::TypeReward::Crystals) count += amount->GetCount();
      }
    }
    return count;
  }
};

TEST_F(AcademyPlay, FifteenOrdersPayTheThreeGifts) {
  const support::Board board = Begin();
  ASSERT_EQ(Model().GetCountTasks(), 15);
  const int crystals = CrystalsIn({1, 2, 3});
  ASSERT_GT(crystals, 0);

  for (int done = 0; done < 15; ++done) {
    ASSERT_EQ(Model().currentTaskIndex, done);
    // The requested items go side by side along row 0, one column each, ready for the hand-in
    // below.
    for (int x = 0; const auto& request : Model().GetCurrentTaskData()->GetSubTasks()) {
      board.Put({request->GetSettingsName(), x++, 0});
    }
    support::SettleOrders(game);
    support::HandIn(game, Model().currentPersonName);
    game.Wait(3);
    // With done at 4 the fifth order has just been handed in, which earns the first gift. The
    // other two are left uncollected until the last order.
    if (done != 4) continue;
    OpenDialog();
    EXPECT_EQ(Player().countCrystals, CrystalsIn({1}));
    CollectGift();
    Close();
  }

  // The last order opens the dialog, which presents what is left and closes by itself.
  CollectGift();
  CollectGift();
  AcknowledgeEnd();
  EXPECT_EQ(Player().countCrystals, crystals);
  EXPECT_EQ(game.Platform().analytics.Events("complete_academy_task").size(), 15U);
}

// Orders done show ready, the one in play shows its lock and no connector, and those to come show locked; a walk
// turns the orders it passes into done ones.
TEST_F(AcademyPlay, EachOrderShowsWhetherItIsDoneInPlayOrToCome) {
  Begin();
  const auto expectLooks = [&](int done) {
    SCOPED_TRACE(done);
    // Each switcher holds two images, A and B, and the one at full opacity is the one on show.
    // "neither" means that a fade was still running when it was read.
    const auto shown = [](const SceneObject& switcher) {
      for (const char* name : {"A", "B"}) {
        const Ref<Image> image = switcher.FindChild(name)->Get<Image>();
        if (image->Alpha() == 1) return image->GetSprite() ? image->GetSprite()->Name() : std::string("none");
      }
      return std::string("neither");
    };
    const auto scaleOf = [](const AcademyTasksItem& order, const char* name) {
      return order.Node().FindChild(name)->LocalScale().x;
    };
    const auto orders = game.FindAll<AcademyTasksItem>();
    ASSERT_EQ(orders.size(), 15U);
    for (const Ref<AcademyTasksItem>& order : orders) {
      // Task ids count from 1. With done at 2, orders 1 and 2 are ready, 3 is in play and 4 to 15
      // are locked.
      const int task = Model().GetTaskId(order->TaskData());
      SCOPED_TRACE(task);
      const bool isDone = task <= done;
      const bool isInPlay = task == done + 1;
      const std::string state = isDone ? "ready" : isInPlay ? "" : "locked";
      const auto named = [&](const std::string& base) { return state.empty() ? base : base + "_" + state; };
      EXPECT_EQ(shown(*order->Node().FindChild("Card")), isInPlay ? "tasks_substarte" : named("academy_substrate"));
      EXPECT_EQ(shown(*order->Node().FindChild("Pointer")), named("academy_substrate_part"));
      EXPECT_EQ(scaleOf(*order, "Pointer"), isInPlay ? 0 : 1);
      EXPECT_EQ(scaleOf(*order, "Lock"), isDone ? 0 : 1);
      EXPECT_EQ(scaleOf(*order, "Checker"), isDone ? 1 : 0);
      for (const Ref<AcademySubTaskItem>& request : order->Node().GetAllInChildren<AcademySubTaskItem>()) {
        EXPECT_EQ(request->Node().Get<Image>()->GetSprite()->Name(), named("academy_task_item"));
      }
    }
  };

  // With both indexes equal there is nothing to walk, so the looks can be read soon after opening.
  Model().currentTaskIndex = Model().lastTaskIndex = 2;
  OpenDialog();
  game.WaitFor("Academy/CloseButton");
  game.Wait(1);
  expectLooks(2);
  Close();

  // Only the current index moves, so the dialog walks from 2 to 4 and needs the longer wait.
  // Stopping short of 5 keeps the first gift's chest out of the way.
  Model().currentTaskIndex = 4;
  OpenDialog();
  game.WaitFor("Academy/CloseButton");
  game.Wait(3);
  expectLooks(4);
  Close();
}

TEST_F(AcademyPlay, GiftsArePaidOnOpeningAndSurviveARelaunchOnce) {
  Begin();
  // Compared again after the relaunch, to show that the series was kept and not generated anew.
  const std::string lastOrder = Model().GetTasks().back()->GetKey();
  Model().currentTaskIndex = 12;
  EXPECT_EQ(Model().GetCountAvailableRewards(true), 2);
  OpenDialog();
  game.Wait(0.6);
  game.Tap("Academy/CloseButton");
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::Academy)) << "the walk cannot be cut short";

  // The game is relaunched in the middle of the walk, after the gifts were paid but before their
  // chests were collected. The total below would differ if a gift were lost or paid again at the
  // next opening.
  game.Relaunch();
  support::Board::Open(game);
  support::SettleOrders(game);
  EXPECT_EQ(Model().GetTasks().back()->GetKey(), lastOrder);
  OpenDialog();
  game.Wait(1);
  EXPECT_TRUE(game.ShowsText("12/15"));
  EXPECT_EQ(Player().countCrystals, CrystalsIn({1, 2}));

  // The third gift is not earned yet at 12 of 15, so a tap on it shows what it holds. A tap
  // elsewhere in the dialog puts the panel away.
  game.Tap(game.Find<AcademyDialog>()->GetGiftByIndex(3));
  game.Wait(0.5);
  EXPECT_TRUE(game.Find<AcademyRewardPanel>());
  game.Tap("Academy/Ribbon");
  game.Wait(0.5);
  EXPECT_FALSE(game.Find<AcademyRewardPanel>());
}

// The gift is paid as the dialog opens, and the counter shows it only when the chest that presents it has gone.
TEST_F(AcademyPlay, TheCounterShowsAGiftOnceTheChestHasPresentedIt) {
  Begin();
  Model().currentTaskIndex = 5;
  const std::string shown = game.TextOf("CrystalsPanel");
  OpenDialog();
  game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::ChestReward); });
  EXPECT_EQ(Player().countCrystals, CrystalsIn({1}));
  game.Wait(4.5);
  EXPECT_EQ(game.TextOf("CrystalsPanel"), shown);
  game.Tap(kZero);
  game.WaitUntil([] { return !Dialogs().IsHaveDialog(TypeDialog::ChestReward); }, 5);
  game.Wait(2);
  EXPECT_EQ(game.TextOf("CrystalsPanel"), std::to_string(Player().countCrystals));
}

TEST_F(AcademyPlay, TimeRunningOutStillPaysWhatWasEarned) {
  Begin();
  Model().currentTaskIndex = 6;
  const int crystals = CrystalsIn({1});
  // Forty-nine hours outlast the event. The chest then comes up without the dialog being opened by
  // hand, and afterwards the strip keeps only the prince's order from Launch().
  game.PassTime(49 * 3600);
  CollectGift();
  Close();
  AcknowledgeEnd();
  EXPECT_EQ(Player().countCrystals, crystals);
  EXPECT_THAT(support::PersonsOnStrip(), testing::ElementsAre("prince"));
}

TEST_F(AcademyPlay, SeriesRisesToEachGiftWithoutRepeats) {
  Launch();
  orders::TaskList earlier;
  std::string difficulties;
  for (const auto& task : AcademySeries::Generate(2, PoolAt(218))) {
    EXPECT_FALSE(merge::GameHelper::CheckTaskDuplication(earlier, *task));
    earlier.push_back(task);
    difficulties += std::to_string(task->GetDifficulty());
  }
  // One digit for each order's difficulty, in groups of five: 01012 three times. Each group ends
  // on a hard order, the one that earns a gift.
  EXPECT_EQ(difficulties, "010120101201012");
}

// The third location's pool is thin enough to need repeats.
TEST_F(AcademyPlay, TheFinalGiftCanBeReachedInEveryLaterLocation) {
  Launch();
  for (int location = 3; location <= 16; ++location) {
    // The pool is that of a level within the location: 301 for location 3, up to 1601 for location
    // 16.
    EXPECT_EQ(AcademySeries::Generate(location, PoolAt(location * 100 + 1)).size(), 15U) << location;
  }
}

// With only the first two generators, the first pass must refuse repeats for some steps: each is reported, and the
// second pass fills the series up.
TEST_F(AcademyPlay, AStepWhoseEveryOrderWouldBeARepeatIsReportedAndLeftToTheSecondPass) {
  Launch();
  const auto generators = support::Supply(218).Generators();
  ASSERT_GE(generators.size(), 2U);
  const board::ItemSettingsList pool = merge::GameHelper::GetAvailableItemsForTasks({generators[0], generators[1]});
  EXPECT_EQ(AcademySeries::Generate(2, pool).size(), 15U);
  const std::vector<std::string> errors = game.TakeErrors();
  EXPECT_FALSE(errors.empty());
  for (const std::string& error : errors) EXPECT_THAT(error, testing::StartsWith("difficulty ")) << error;
}

TEST_F(AcademyPlay, WhatIsMissingIsReportedAndSkipped) {
  Launch();
  EXPECT_TRUE(AcademySeries::Generate(99, PoolAt(218)).empty());
  // Takes the reports of the unknown location away, so that the exact counts further down start
  // from none.
  EXPECT_FALSE(game.TakeErrors().empty());

  // A location that has no hard orders: each of its hard steps is reported, and the rest of the series is made.
  Assets::AddFile("Test/NoHardOrders.json", R"({"$type": "ConfigurationTaskSettings", "_locationId": 2,
      "_maxCountCollectedStar": 200, "_difficultyTasks": [
        {"difficulty": 0, "minCostItem": 3, "maxCostItem": 11, "minCountStar": 7, "maxCountStar": 19, "rewards": []},
        {"difficulty": 1, "minCostItem": 6, "maxCostItem": 20, "minCountStar": 20, "maxCountStar": 36, "rewards": []}]})");
  const orders::TaskList series =
      AcademySeries::Generate(*Assets::Load<orders::ConfigurationTaskSettings>("Test/NoHardOrders"), PoolAt(218));
  EXPECT_EQ(series.size(), 15U);
  EXPECT_TRUE(std::ranges::none_of(series, [](const auto& task) { return task->GetDifficulty() == 2; }));
  // One report for each 2 in 010120101201012. The series still has fifteen orders, so easier ones
  // fill those three places.
  EXPECT_EQ(game.TakeErrors().size(), 3U);

  Model().ActiveMode();
  // The indexes just outside the valid 0 to 14: -1, 15 and 16. Each must give no task and exactly
  // one report.
  for (const int index : {-1, Model().GetCountTasks(), Model().GetCountTasks() + 1}) {
    Model().currentTaskIndex = index;
    EXPECT_FALSE(Model().GetCurrentTaskData()) << index;
    EXPECT_EQ(game.TakeErrors().size(), 1U) << index;
  }
}

}  // namespace
}  // namespace game::side_events
