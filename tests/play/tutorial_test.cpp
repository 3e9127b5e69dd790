#include "game/support/tutorial.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "game/board/cell.h"
#include "game/board/generators/main_game_field.h"
#include "game/castle/locations/location_settings.h"
#include "game/merge/game_helper_orders.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/build_controller.h"
#include "game/orders/strip/build_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/support/castle.h"
#include "game/support/main_board_test.h"
#include "game/support/orders.h"
#include "game/tutorial/order_advice.h"
#include "game/tutorial/situation.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::tutorial {
namespace {

using Situation::IsShowing;
using Situation::Overlay;
using support::FollowHand;
using support::IsHandShown;
using Texts = std::vector<std::string>;
using ui::TypeDialog;

bool IsPassed(std::string_view step) {
  return App().TutorialController().CheckIfPassedTutorialStep(step);
}

// Whether the whole of the hand is in view.
bool IsHandWithinTheScreen(const support::Harness& game) {
  const Rect glove = game.Find<TutorialHand>()->Node().FindChild("Root/Arm/Glove")->WorldRect();
  const Vec2 edge = Screen::Size() / 2.0f;
  return glove.min.x >= -edge.x && glove.max.x <= edge.x && glove.min.y >= -edge.y && glove.max.y <= edge.y;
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
    WaitForAMove();
    if (Dialogs().IsHaveDialog(TypeDialog::ChestReward)) return support::CollectChest(game);
    if (Dialogs().IsAnyDialogOpen()) return support::SkipConversation(game);
    if (IsTaught()) return;
    if (IsLeftToTheBuildPrompt()) {
      game.Tap(Strip().BuildController()->BuildItem()->Button());
      return game.Wait(2);
    }
    if (const auto gesture = support::WatchHand(game)) {
      Note(gesture->step);
      support::Imitate(game, *gesture);
    }
  }

  // Plays until the first builds, and turns aside at each step before it first follows the hand there.
  void PlayTurningAside(FunctionView<void()> detour) {
    for (int moves = 0; moves < 400 && !IsTaught(); ++moves) {
      WaitForAMove();
      if (IsHandShown(game) && Note(Overlay()->TutorialName)) detour();
      Play();
    }
  }

  void WaitForAMove() {
    game.WaitUntil(
        [&] { return IsHandShown(game) || Dialogs().IsAnyDialogOpen() || IsTaught() || IsLeftToTheBuildPrompt(); });
  }

  // At the star cap the hints keep quiet until the orders that are left have been met, and meanwhile the build prompt
  // pulses: it is all that there is to follow.
  static bool IsLeftToTheBuildPrompt() {
    if (!merge::GameHelper::CheckIfCollectedMaxCountStar() || Overlay() || App().MainScene()->IsMainScreenCurrent()) {
      return false;
    }
    const Ref<orders::BuildItem> prompt = Strip().BuildController()->BuildItem();
    return prompt && !prompt->MessagePanelShowNow();
  }

  // True when the step is new.
  bool Note(const std::string& step) {
    if (std::ranges::count(steps, step) > 0) return false;
    steps.push_back(step);
    return true;
  }

  static bool IsTaught() { return Player().GetUserLevel() >= TutorialController::NeedUserLevel; }

  // Lets the hand wait, has a look at the options and at the other screen, and comes back.
  void LookElsewhere() {
    game.Wait(20);
    game.Tap("OptionsButton");
    game.Tap(game.WaitFor("CloseButton"));
    game.Wait(1);
    const bool isOnCastle = App().MainScene()->IsMainScreenCurrent();
    for (const std::string& button :
         isOnCastle ? Texts{"PlayButton", "CastleButton"} : Texts{"CastleButton", "PlayButton"}) {
      game.Tap(game.WaitFor(button));
      game.Wait(2);
    }
  }

  Texts steps;
};

TEST_F(FirstSteps, TheHandAloneLeadsFromANewGameToTheFirstBuilds) {
  StartNewGame();
  for (int moves = 0; moves < 400 && !IsTaught(); ++moves) Play();
  EXPECT_TRUE(IsTaught());
  // The third order's hint may be the first to point at the box.
  std::erase(steps, "take_03_basket");
  EXPECT_TRUE(IsPassed("take_03_basket"));
  // The stars reach their cap before the orders run out, so the build prompt is tapped without a hand.
  EXPECT_EQ(steps, (Texts{"first_open_game_board", "merge_01_toolbox", "merge_02_toolbox", "merge_03_toolbox",
                          "completing_task", "merge_03_basket", "build"}));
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
  PlayTurningAside([&] { game.Relaunch(); });
  EXPECT_TRUE(IsTaught());
  EXPECT_EQ(std::ranges::count(steps, "build"), 1);
}

TEST_F(FirstSteps, APlayerWhoLooksElsewhereAtEveryStepFindsTheHandAgain) {
  StartNewGame();
  PlayTurningAside([&] { LookElsewhere(); });
  EXPECT_TRUE(IsTaught());
  EXPECT_EQ(std::ranges::count(steps, "build"), 1);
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

TEST_F(FirstSteps, TheHandStaysOnTheScreenBesideTheButtonsAtItsEdges) {
  Start({.level = 103, .isTutorialPassed = false, .flags = {"firstOpenGameScreen", "location_1_personobject_2"}});
  // The play button is at the bottom, the album's in the corner beside it.
  for (const char* step : {"take_first_sticker", "click_on_play_button"}) {
    EXPECT_EQ(support::WatchHand(game)->step, step);
    EXPECT_TRUE(IsHandWithinTheScreen(game)) << step;
    App().TutorialController().PassTutorialStep(step);
    game.Relaunch();
  }
  // At the top it hangs below the fingertip as before.
  support::Board::Open(game);
  Player().SetFlag("enable_x2", true);
  App().TutorialController().EnergyX2Tutorial();
  EXPECT_EQ(support::WatchHand(game)->step, "energy_x2");
  EXPECT_TRUE(IsHandWithinTheScreen(game));
}

// With its message out the prompt is wider than its picture; the hand belongs on the picture, not over the words.
TEST_F(FirstSteps, AtTheStarCapTheHandPointsAtTheBuildPromptAndLeavesItsMessageToRead) {
  Start({.level = 100,
         .stars = 85,
         .isTutorialPassed = false,
         .flags = {"firstOpenGameScreen", "first_open_game_board", "merge_01_toolbox", "merge_02_toolbox",
                   "merge_03_toolbox", "take_03_basket", "merge_03_basket"}});
  support::Board::Open(game);
  const auto gesture = support::WatchHand(game);
  ASSERT_EQ(gesture->step, "collected_max_count_star");
  const auto prompt = Strip().BuildController()->BuildItem();
  ASSERT_TRUE(prompt->MessagePanelShowNow());
  EXPECT_TRUE(prompt->Node().FindChild("Root/Button/Face")->WorldRect().Contains(gesture->from));
  EXPECT_FALSE(prompt->Node().FindChild("Root/Button/MessagePanel")->WorldRect().Contains(gesture->from));
  support::Imitate(game, *gesture);
  EXPECT_TRUE(IsPassed("collected_max_count_star"));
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

  // A player who has just reached the daily tasks and has yet to be shown them, with the dialogs of the start closed.
  void StartBeforeTheDailyTasksLessons() {
    StartWithout({"daily_task_1", "daily_task_2"}, {.level = 109, .hasDailies = true});
    game.Wait(5);
    while (Dialogs().IsAnyDialogOpen()) {
      Dialogs().GetAllDialogs().back()->Hide(true);
      game.Wait(3);
    }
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

// At the star cap the prompt speaks up, and the hand points at it, once the orders that are left have been met.
TEST_F(Lessons, AtTheStarCapTheBuildHintWaitsForTheOrdersThatAreLeft) {
  StartWithout({"collected_max_count_star"}, {.level = 100, .stars = 85, .board = {{{"03_tools_01", 3, 3}}}},
               {"03_tools_01"});
  ExpectNoMoreHints();
  support::SettleOrders(game);
  support::HandIn(game, "caretaker");
  EXPECT_EQ(FollowHand(game), "collected_max_count_star");
}

TEST_F(Lessons, TheFirstDailyTaskThatIsReachedIsPointedOut) {
  StartBeforeTheDailyTasksLessons();
  EXPECT_FALSE(Overlay());
  Player().WasOnIncrementCountStart(100);
  // The strip's first button is at the left edge.
  const auto tap = support::WatchHand(game);
  EXPECT_TRUE(IsHandWithinTheScreen(game));
  support::Imitate(game, *tap);
  EXPECT_TRUE(IsPassed("daily_task_1"));
  game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::DailyTasks); }, 2);
  FollowHand(game);
  EXPECT_TRUE(IsPassed("daily_task_2"));
}

// The hand over the dialog leaves the board beneath it alone: claiming the task selects no item under the finger.
TEST_F(Lessons, ClaimingThePointedOutDailyTaskSelectsNothingOnTheBoardBeneath) {
  StartBeforeTheDailyTasksLessons();
  board->Fill("02_fruit_01");
  Player().WasOnIncrementCountStart(100);
  support::Imitate(game, *support::WatchHand(game));
  game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::DailyTasks); }, 2);
  int selections = 0;
  (*board)->OnSelectCell.Add({&game, [&selections](Ref<board::Cell>) { ++selections; }});

  FollowHand(game);
  game.Wait(1);
  EXPECT_TRUE(IsPassed("daily_task_2"));
  EXPECT_EQ(selections, 0);
  EXPECT_FALSE(game.IsVisible("InfoPanel/Card"));
}

TEST_F(Lessons, AFullBoardTeachesTheStorageWithWhatNoOrderNeeds) {
  StartWithout({"storage_tutorial_1", "storage_tutorial_2", "storage_tutorial_3"},
               {.level = 105, .board = {{{"03_fruit_01", 3, 3}}}}, {"07_tools_01"});
  board->Fill("01_tools_01");
  EXPECT_EQ(FollowHand(game), "storage_tutorial_1");
  EXPECT_EQ(board->Count("03_fruit_01"), 0);
  // The storage button is at the bottom of the screen.
  const auto tap = support::WatchHand(game);
  EXPECT_EQ(tap->step, "storage_tutorial_2");
  EXPECT_TRUE(IsHandWithinTheScreen(game));
  support::Imitate(game, *tap);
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

// The fifth location as it comes: the lockers of the board open, the last chest of the fourth location left in the box,
// and the general's order for a weapon the only one on the strip.
class TheForge : public support::GameTest {
 protected:
  void SetUp() override {
    Start({.level = 505,
           .flags = {"special_task_1", "special_task_2", "special_task_3", "special_task_4", "special_task_5",
                     "special_task_6", "special_task_7", "special_task_8", "special_task_flowers"},
           .box = {"basket/04_basket", "anvil/03_anvil"}});
    for (const char* lesson : {"mergeAnvilParts", "useAnvil"})
      Player().ClearFlag(fmt::format("tutorial_step_{}", lesson));
  }

  // Spends energy on the minecart until there is ore that the anvil takes, and then moves that. The lessons are looked
  // at again when a drag ends.
  void FetchOre(const support::Board& board) {
    const Ref<board::Item> minecart = board->GetItems("03_minecart").at(0);
    for (int taps = 0; taps < 20 && board.Count("02_ore_01") == 0; ++taps) {
      game.Tap(minecart);
      game.Wait(1);
      const auto pair = board->GetItems("01_ore_01");
      if (pair.size() >= 2) game.Drag(pair[0], pair[1]);
      game.Wait(1);
    }
    const Ref<board::Item> ore = board->GetItems("02_ore_01").at(0);
    game.Drag(ore, board->GetNearestEmptyCell(ore->GetCell()->GetCoordinates()));
  }
};

TEST_F(TheForge, TheOrderForAWeaponTeachesTheAnvilWithThePartsOfTheLockerAndTheChest) {
  const auto lastChest =
      Assets::Load<castle::LocationSettings>(castle::LocationSettings::PathOf(4))->GetFinalRewards()->rewards;
  ASSERT_EQ(lastChest.back().As<profile::RewardItemSettings>()->GetItemSettings()->GetItemName(), "03_anvil");
  ASSERT_NE(Strip().TasksController()->GetSpecialTaskItemByName("special_task_9"), nullptr);

  const support::Board board = support::Board::Open(game);
  Texts seen;
  // The order's own hint merges the parts of the locker and fetches the part from the box; the lesson merges the last.
  while (board.Count("04_anvil") == 0 && seen.size() < 10) seen.push_back(FollowHand(game));
  EXPECT_EQ(std::ranges::count(seen, "mergeAnvilParts"), 1);
  EXPECT_TRUE(IsPassed("mergeAnvilParts"));

  FetchOre(board);
  EXPECT_EQ(FollowHand(game), "useAnvil");
  EXPECT_TRUE(IsPassed("useAnvil"));
  // The weapon waits in the anvil until it is taken.
  game.Wait(12);
  const Ref<board::Item> anvil = board->GetItems("04_anvil").at(0);
  for (int taps = 0; taps < 3 && board.Count("01_weapon_01") == 0; ++taps) {
    game.Tap(anvil);
    game.Wait(1);
  }
  EXPECT_EQ(board.Count("01_weapon_01"), 1);
  game.Wait(8);
  EXPECT_FALSE(IsShowing("mergeAnvilParts") || IsShowing("useAnvil"));
}

TEST(TutorialHand, TakesLongerOverLongDrags) {
  EXPECT_FLOAT_EQ(TutorialHand::GetTimeToMove(kZero, {300, 0}), 0.4f);
  EXPECT_FLOAT_EQ(TutorialHand::GetTimeToMove(kZero, {0, 745}), 0.6f);
}

}  // namespace
}  // namespace game::tutorial
