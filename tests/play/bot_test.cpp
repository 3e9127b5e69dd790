/*
 * Lets the developer bot play the real board and checks what it decides, when it stops and how it
 * hands control back. Most tests prepare a board with one order, start the bot, often at ten times
 * the speed, and wait until the order is done or the bot is gone. The reason for stopping is
 * gathered in a string that stays empty after an undisturbed run. Crystals tell whether the bot
 * has acted yet, since its first decision raises them to 200.
 */
#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/board/generators/factory.h"
#include "game/castle/story/new_location_dialog.h"
#include "game/devtools/bot/creation_stock.h"
#include "game/devtools/bot/input_module.h"
#include "game/devtools/game_play_test_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/support/main_board_test.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::devtools {
namespace {

using testing::StartsWith;

class BotPlay : public support::MainBoardTest {
 protected:
  // The listener is attached right after the start, before any frame runs, so no stop is lost.
  // Reasons are appended, not replaced, so a second report of one stop would be noticed.
  void StartBot(float timeScale = 10) {
    Time::SetScale(timeScale);
    App().StatStopGamePlayTest();
    bot = App().GamePlayTestController();
    bot->OnStop.Add({&game, [this](const std::string& reason) { stopReason += reason; }});
  }

  void PlayOneOrder() {
    StartBot();
    // Waits for either outcome, so a bot that gives up ends the wait early and its reason appears
    // in the failure.
    game.WaitUntil([&] { return Player().countCompleteTasks > 0 || !bot; }, 120);
    EXPECT_EQ(stopReason, "");
  }

  // Asks for all the names together from a stock read afresh from the board, so one call uses up
  // nothing for the next.
  bool CanCreate(const std::vector<std::string>& names) {
    CreationStock::List items;
    for (const std::string& name : names) items.push_back(support::ItemNamed(name));
    return CreationStock::Of(*board->operator->()).CanCreate(items);
  }

  // Becomes empty once the bot has stopped, which is what the tests wait for.
  Ref<GamePlayTestController> bot;
  std::string stopReason;
};

TEST_F(BotPlay, KnowsWhatTheBoardCanYield) {
  Start();
  board->Put({"01_fruit_01", 0, 0});
  EXPECT_FALSE(CanCreate({"02_fruit_01"}));
  board->Put({"01_fruit_01", 1, 0, true});
  EXPECT_TRUE(CanCreate({"02_fruit_01"})) << "a webbed item can be merged into";
  // Both fruits go into the one merge, so nothing is left for the second request.
  EXPECT_FALSE(CanCreate({"02_fruit_01", "01_fruit_01"}));

  const auto press = Put<board::Factory>({"press", 2, 0});
  board->Put({"02_fruit_01", 3, 0});
  EXPECT_TRUE(CanCreate({"03_tools_01", "04_tools_01"}));
  // Loading another ingredient blocks the recipe, though the fruit for it still lies on the board.
  press->AddInputItem(support::ItemNamed("01_ore_01"));
  EXPECT_FALSE(CanCreate({"03_tools_01"})) << "the press holds something else";

  board->Put({"04_toolbox", 4, 0});
  // A generator is not limited by what lies on the board, so even three late-stage tools count as
  // possible.
  EXPECT_TRUE(CanCreate({"09_tools_01", "09_tools_01", "09_tools_01"}));
}

TEST_F(BotPlay, SpawnsRechargesAndMergesForAnOrder) {
  // With no energy at all, the bot has to recharge before the toolbox yields anything.
  Start({.level = 105, .energy = 0}, {"06_tools_01"});
  board->Put({"04_toolbox", 3, 8});
  PlayOneOrder();
  EXPECT_NE(board->NameAt({3, 8}), "04_toolbox") << "generators are moved down";
}

TEST_F(BotPlay, LoadsSpeedsUpAndEmptiesAFactory) {
  Start({.level = 105}, {"04_tools_01"});
  for (const support::PlacedItem& item :
       {support::PlacedItem{"press", 0, 0}, {"01_fruit_01", 0, 8}, {"02_fruit_01", 1, 8}}) {
    board->Put(item);
  }
  PlayOneOrder();
  // The bot plays with 200 crystals, so fewer at the end means it paid to speed the factory up.
  EXPECT_LT(Player().countCrystals, 200);
}

TEST_F(BotPlay, SellsToMakeRoom) {
  Start({.level = 105}, {"02_tools_01"});
  board->Put({"04_toolbox", 0, 0});
  // Fills the board, so the toolbox has nowhere to put a new item until something is sold.
  board->Fill("08_fruit_01");
  PlayOneOrder();
}

TEST_F(BotPlay, StopsWhenNoOrderCanBeMade) {
  Start();
  StartBot();
  game.WaitUntil([&] { return !bot; });
  // The Russian reason says that there is no available order.
  EXPECT_THAT(stopReason, StartsWith("Нет доступного задания"));
}

TEST_F(BotPlay, StopsAtTheFirstErrorOfAnyThread) {
  Start();
  StartBot();
  // A warning comes first, to show that it does not stop the bot.
  LogWarning("harmless");
  std::thread([] {
    LogError("first");
    LogError("second");
  }).join();
  // Errors from another thread are only noted when they are logged. The bot stops in the next
  // step, and the first error alone is given as the reason.
  EXPECT_FALSE(bot->IsStopped());
  game.Step();
  EXPECT_EQ(stopReason, "Error: first");

  StartBot();
  LogError("third");
  // Stopping by force before any step must still report the waiting error. The text follows the
  // earlier reason, since both runs share one string.
  App().ForceStopGamePlayTest();
  EXPECT_EQ(stopReason, "Error: firstError: third");
  game.TakeErrors();
}

TEST_F(BotPlay, HidesADialogWhoseCloseButtonIsPutAway) {
  Start();
  const std::vector<std::pair<std::string, std::function<void(Ref<SceneObject>)>>> ways = {
      {"switched off", [](Ref<SceneObject> button) { button->SetActive(false); }},
      {"under a shrunk panel", [](Ref<SceneObject> button) { button->Parent()->SetLocalScale(kZero); }},
      {"still shrinking", [](Ref<SceneObject> button) { button->Get<ui::AnimatedButton>()->HideScale(true); }},
  };
  for (const auto& [way, putAway] : ways) {
    Dialogs().OpenOptionsDialog(0);
    // The button must have appeared before it is put away, and the bot starts only after that, so
    // it never meets a usable one.
    putAway(game.WaitFor("CloseButton"));
    StartBot();
    game.Step(2);
    EXPECT_FALSE(Dialogs().IsAnyDialogOpen()) << way;
    // Stops the bot and hides what is left, so that the next way starts without either.
    App().ForceStopGamePlayTest();
    for (const Ref<ui::Dialog>& dialog : Dialogs().GetActiveDialogs()) dialog->Hide(false);
    game.Step(2);
  }
}

TEST_F(BotPlay, LeavesTheTitleOfANewLocationAloneAndPausesAfterIt) {
  Start();
  // Run at normal speed, so that the waits below are measured in the same seconds as the bot's
  // pause.
  Dialogs().Open<castle::NewLocationDialog>(ui::TypeDialog::NewLocation, 0, 3002);
  StartBot(1);
  game.WaitUntil([] { return !Dialogs().IsHaveDialog(ui::TypeDialog::NewLocation); });
  EXPECT_TRUE(game.Logged("Ждём самостоятельного закрытия NewLocation."));
  EXPECT_EQ(Player().countCrystals, 0) << "no decision while the title shows";
  // 1.8 seconds fall short of the two-second pause and 0.4 more go past it, so the first decision
  // must come in between.
  game.Wait(1.8);
  EXPECT_EQ(Player().countCrystals, 0) << "nor in the two seconds after it";
  game.Wait(0.4);
  EXPECT_EQ(Player().countCrystals, 200);
}

TEST_F(BotPlay, LetsGoWhenInterruptedAndGivesTheMouseBack) {
  Start({.level = 105}, {"02_tools_01"});
  // The two items lie at opposite ends of the row, which makes the drag long enough to interrupt.
  board->Put({"01_tools_01", 0, 8});
  board->Put({"01_tools_01", 6, 8});
  StartBot(1);
  game.WaitUntil([&] { return (*board)->IsDragNow(); });
  // Pressed in the middle of the drag: the item has to settle without faults and the simulated
  // pointer has to be released.
  game.PressKey(Key::BackQuote);
  board->Settle();
  EXPECT_FALSE(bot);
  EXPECT_EQ(stopReason, "");
  EXPECT_FALSE(Input::IsPointerHeld());
  EXPECT_EQ(board->Faults(), "");

  // A press of the player's own must register again once the bot is gone.
  game.Press(board->PositionOf({3, 3}));
  EXPECT_TRUE(Input::IsPointerHeld());
}

TEST_F(BotPlay, WaitsForTwoClicksWhenItHasNoCorners) {
  Start();
  StartBot(1);
  // Both corners at zero mean that none are set, so the next two taps define them in turn. The bot
  // makes no decision between the two.
  bot->LeftUpPoint = bot->RightDownPoint = kZero;
  game.Tap(Vec2{-540, 1024});
  EXPECT_EQ(bot->LeftUpPoint, InputModule::kGameView.min);
  EXPECT_EQ(Player().countCrystals, 0);
  game.Tap(Vec2{540, -1024});
  EXPECT_EQ(bot->RightDownPoint, InputModule::kGameView.max);

  // The end lies far above the view, so the whole drag is refused and the module stays free.
  InputModule::MouseDrag(kZero, {0, 5000});
  EXPECT_FALSE(InputModule::IsBusy()) << "a drag that ends outside the view is dropped";
}

}  // namespace
}  // namespace game::devtools
