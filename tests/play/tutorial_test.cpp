#include "game/support/tutorial.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/support/castle.h"
#include "game/support/main_board_test.h"
#include "game/tutorial/order_advice.h"
#include "game/tutorial/situation.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::tutorial {
namespace {

using Situation::Overlay;
using support::FollowHand;
using support::IsHandShown;
using Texts = std::vector<std::string>;
using ui::TypeDialog;

bool IsPassed(std::string_view step) {
  return App().TutorialController().CheckIfPassedTutorialStep(step);
}

// A new game, played by somebody who knows only the hand.
class FirstSteps : public support::GameTest {
 protected:
  void StartNewGame() {
    game.Launch();
    game.Tap("SkipButton");
    game.Tap(game.WaitFor("AcceptButton"));
    support::SkipConversation(game);
  }

  // One move: sees a dialog off, or does what the hand shows.
  void Play() {
    game.WaitUntil([&] { return IsHandShown(game) || Dialogs().IsAnyDialogOpen() || IsTaught(); });
    if (Dialogs().IsHaveDialog(TypeDialog::ChestReward)) return support::CollectChest(game);
    if (Dialogs().IsAnyDialogOpen()) return support::SkipConversation(game);
    if (IsTaught()) return;
    if (const auto gesture = support::WatchHand(game)) {
      if (std::ranges::count(steps, gesture->step) == 0) steps.push_back(gesture->step);
      support::Imitate(game, *gesture);
    }
  }

  static bool IsTaught() { return Player().GetUserLevel() >= TutorialController::NeedUserLevel; }

  Texts steps;
};

TEST_F(FirstSteps, TheHandAloneLeadsFromANewGameToTheFirstBuilds) {
  StartNewGame();
  for (int moves = 0; moves < 400 && !IsTaught(); ++moves) Play();
  EXPECT_TRUE(IsTaught());
  // The third order's hint may be the first to point at the box.
  std::erase(steps, "take_03_basket");
  EXPECT_TRUE(IsPassed("take_03_basket"));
  EXPECT_EQ(steps, (Texts{"first_open_game_board", "merge_01_toolbox", "merge_02_toolbox", "merge_03_toolbox",
                          "completing_task", "merge_03_basket", "collected_max_count_star", "build"}));
}

// Following the hand at its own pace, which is slower than a player's.
TEST_F(FirstSteps, TheFirstOrderIsMetWithinAMinuteOfTheBoardOpening) {
  constexpr double kMinute = 60;
  StartNewGame();
  const double start = engine::Time::UnscaledNow();
  for (int moves = 0; moves < 100 && !IsPassed("complete_task_1"); ++moves) Play();
  EXPECT_TRUE(IsPassed("complete_task_1"));
  EXPECT_LT(engine::Time::UnscaledNow() - start, kMinute);
}

TEST_F(FirstSteps, ARelaunchAtAnyStepTakesUpTheThread) {
  StartNewGame();
  for (int moves = 0; moves < 120 && !IsPassed("merge_03_basket"); ++moves) {
    const size_t countSeen = steps.size();
    const auto gesture = support::WatchHand(game);
    if (gesture && std::ranges::count(steps, gesture->step) == 0) steps.push_back(gesture->step);
    if (steps.size() > countSeen) game.Relaunch();
    Play();
  }
  EXPECT_TRUE(IsPassed("merge_03_basket"));
}

TEST_F(FirstSteps, APlayerWhoIsQuickerThanTheHandIsNotSentBack) {
  StartNewGame();
  support::Board::Open(game);
  for (const char* name : {"01_toolbox", "02_toolbox", "03_toolbox"}) {
    const auto pair = TutorialController::GetMergePair(board::MainBoard(), name);
    game.Drag(pair.at(0), pair.at(1));
    game.Wait(1);
  }
  EXPECT_EQ(FollowHand(game), "completing_task");
}

TEST_F(FirstSteps, ADialogTakesTheHandAwayAndItComesBackAfterwards) {
  StartNewGame();
  support::Board::Open(game);
  ASSERT_EQ(support::WatchHand(game)->step, "merge_01_toolbox");
  game.PressKey(Key::Escape);
  game.Wait(5);
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::Exit));
  EXPECT_FALSE(Overlay());
  game.PressKey(Key::Escape);
  EXPECT_EQ(FollowHand(game), "merge_01_toolbox");
}

TEST_F(FirstSteps, AMergeStepWithoutItsPairPassesAndLeavesNoOverlayBehind) {
  Start({.isTutorialPassed = false, .board = {{{"02_toolbox", 1, 1}, {"02_toolbox", 2, 1}}}});
  support::Board::Open(game);
  EXPECT_EQ(support::WatchHand(game)->step, "merge_02_toolbox");
  EXPECT_TRUE(IsPassed("merge_01_toolbox"));
  EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("not found 01_toolbox")));
}

TEST_F(FirstSteps, AnOverlayWhoseHandIsDestroyedLetsTheQueueGoOn) {
  Start();
  for (const bool isFading : {true, false}) {
    support::WatchHand(game);
    bool wasReached = false;
    Dialogs().AddToQueue({&game, [&] { return !(wasReached = true); }});
    if (isFading) HideOverlay();
    Destroy(game.Find<TutorialHand>()->Node());
    game.Wait(0.4);
    EXPECT_TRUE(wasReached);
    EXPECT_EQ(Dialogs().GetCountDialogs(), 0);
  }
}

TEST_F(FirstSteps, ATapOnTheOldTargetStillPassesItsStep) {
  Start({.isTutorialPassed = false, .flags = {"firstOpenGameScreen"}});
  const auto gesture = support::WatchHand(game);
  ForceHideOverlay();
  game.Step(2);
  EXPECT_FALSE(game.Find<TutorialHand>());
  support::Imitate(game, *gesture);
  EXPECT_TRUE(IsPassed("click_on_play_button"));
}

TEST_F(FirstSteps, ARestartDropsTheChecksThatWereWaiting) {
  Start({.isTutorialPassed = false});
  App().RestartGame(false);
  game.Wait(8);
  const auto isHolder = [](const auto& root) { return root->Name() == "TutorialController"; };
  EXPECT_EQ(std::ranges::count_if(Scene::Current().Roots(), isHolder), 1);
  EXPECT_EQ(game.FindAll<TutorialHand>().size(), 1u);
}

// A player further on, who has had every lesson but the ones named.
class Lessons : public support::MainBoardTest {
 protected:
  void StartWithout(const Texts& lessons, support::SavedGame saved, const Texts& ordered = {"07_sea_01"}) {
    Start(std::move(saved), ordered);
    for (const std::string& lesson : lessons) Player().ClearFlag("tutorial_step_" + lesson);
    ComeBackAfter(0);
  }

  void ExpectNoMoreHints() {
    game.Wait(8);
    EXPECT_FALSE(Overlay());
    ComeBackAfter(0);
    game.Wait(8);
    EXPECT_FALSE(Overlay());
  }
};

TEST_F(Lessons, TheEnergyMultiplierIsShownOnceItIsThere) {
  StartWithout({"energy_x2"}, {.level = 402});
  ExpectNoMoreHints();
  Player().SetUserLevel(403);
  ComeBackAfter(0);
  EXPECT_EQ(FollowHand(game), "energy_x2");
  EXPECT_EQ(Player().energyMultiplier, 2);
  ExpectNoMoreHints();
}

TEST_F(Lessons, TheFirstDailyTaskThatIsReachedIsPointedOut) {
  StartWithout({"daily_task_1", "daily_task_2"}, {.level = 109, .hasDailies = true});
  game.Wait(5);
  while (Dialogs().IsAnyDialogOpen()) {
    Dialogs().GetAllDialogs().back()->Hide(true);
    game.Wait(3);
  }
  EXPECT_FALSE(Overlay());
  Player().WasOnIncrementCountStart(100);
  FollowHand(game);
  EXPECT_TRUE(IsPassed("daily_task_1"));
  game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::DailyTasks); }, 2);
  FollowHand(game);
  EXPECT_TRUE(IsPassed("daily_task_2"));
}

TEST_F(Lessons, AFullBoardTeachesTheStorageWithWhatNoOrderNeeds) {
  StartWithout({"storage_tutorial_1", "storage_tutorial_2", "storage_tutorial_3"},
               {.level = 105, .board = {{{"03_fruit_01", 3, 3}}}}, {"07_tools_01"});
  board->Fill("01_tools_01");
  EXPECT_EQ(FollowHand(game), "storage_tutorial_1");
  EXPECT_EQ(board->Count("03_fruit_01"), 0);
  EXPECT_EQ(FollowHand(game), "storage_tutorial_2");
  EXPECT_EQ(FollowHand(game), "storage_tutorial_3");
  game.WaitUntil([&] { return board->Count("03_fruit_01") == 1; });
  ExpectNoMoreHints();
}

TEST_F(Lessons, TheStorageTakesWhatIsAboveTheOrdersAndThenWhatIsSpare) {
  Start({.level = 105, .board = {{{"02_tools_01", 0, 0}, {"03_tools_01", 1, 0}}}}, {"03_tools_01", "07_sea_01"});
  EXPECT_FALSE(TutorialController::GetItemForStorageTutorial());
  board->Put({"03_tools_01", 2, 0});
  EXPECT_EQ(TutorialController::GetItemForStorageTutorial()->GetName(), "03_tools_01");
  board->Put({"04_tools_01", 3, 0});
  EXPECT_EQ(TutorialController::GetItemForStorageTutorial()->GetName(), "04_tools_01");
}

TEST_F(Lessons, AnOrderForDishesTeachesTheTransformation) {
  StartWithout({"transitionToServingdishes"}, {.level = 105, .board = {{{"05_buffet_02", 3, 3}}}}, {"02_dishes_01"});
  for (int taps = 0; taps < 2; ++taps) EXPECT_EQ(FollowHand(game), "transitionToServingdishes");
  game.WaitUntil([&] { return board->Count("05_buffet_02") == 0; });
  ExpectNoMoreHints();
}

TEST_F(Lessons, AnOrderForAWeaponTeachesTheAnvilFromItsParts) {
  StartWithout(
      {"mergeAnvilParts", "useAnvil"},
      {.level = 105, .board = {{{"02_anvil", 1, 1}, {"02_anvil", 2, 1}, {"03_anvil", 3, 3}, {"03_ore_01", 5, 5}}}},
      {"02_weapon_01"});
  for (const char* step : {"mergeAnvilParts", "mergeAnvilParts", "useAnvil"}) EXPECT_EQ(FollowHand(game), step);
  EXPECT_TRUE(IsPassed("useAnvil"));
  ExpectNoMoreHints();
}

TEST_F(Lessons, TheOrderHintPrefersThePairNearestToARequest) {
  Start({.level = 105,
         .board = {{{"02_tools_01", 0, 0},
                    {"02_tools_01", 1, 0},
                    {"04_tools_01", 0, 4},
                    {"04_tools_01", 1, 4},
                    {"04_basket", 0, 8},
                    {"04_toolbox", 6, 0}}}},
        {"05_tools_01"});
  const auto pair = OrderAdvice::GetPairItemsToMerge();
  EXPECT_EQ(pair.at(0)->GetName(), "04_tools_01");
  EXPECT_EQ(OrderAdvice::GetWeightPairItems(pair), 100);
  EXPECT_EQ(OrderAdvice::GetWeightPairItems({board->ItemAt({0, 0}), board->ItemAt({1, 0})}), 33);
  EXPECT_EQ(OrderAdvice::GetNeedSpawner(), board->ItemAt({6, 0}));
}

TEST(TutorialHand, TakesLongerOverLongDrags) {
  EXPECT_FLOAT_EQ(TutorialHand::GetTimeToMove(kZero, {300, 0}), 0.4f);
  EXPECT_FLOAT_EQ(TutorialHand::GetTimeToMove(kZero, {0, 745}), 0.6f);
}

}  // namespace
}  // namespace game::tutorial
