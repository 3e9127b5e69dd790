/*
 * Drives the developer's cheat panel by taps and typing and checks its effect on the profile, the
 * location, the orders, the overlays and the bot. The setup launches a developer's game at level
 * 105 with 7 crystals and leaves the panel open, so a test can tap its buttons straight away.
 */
#include <gmock/gmock.h>

#include "game/castle/locations/location.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/devtools/bot/input_module.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/orders/views/task_item.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::devtools {
namespace {

class CheatsPlay : public support::GameTest {
 protected:
  void SetUp() override {
    // Comes before Start, so that the game is already a developer's when it launches and the
    // options offer the cheats.
    game.MakeDeveloper();
    Start({.level = 105, .crystals = 7});
    OpenCheats();
  }

  void OpenCheats() {
    game.Tap(game.WaitFor("OptionsButton"));
    game.Tap(game.WaitFor("CheatButton"));
    game.WaitFor("AutoTestButton");
  }

  void Enter(const std::string& row, std::string_view text) {
    game.Tap(row + "/Field");
    // Clears up to four characters, enough for the values used here. A longer value would keep its
    // beginning in front of the new text.
    for (int count = 0; count < 4; ++count) game.PressKey(Key::Backspace);
    game.Type(text);
  }
};

TEST_F(CheatsPlay, TypingSetsABalanceAndANumberLoadsALocation) {
  Enter("Crystals", "150");
  EXPECT_EQ(Player().countCrystals, 150);
  // A negative balance is raised to zero.
  Enter("Stars", "-5");
  EXPECT_EQ(Player().countStar, 0);

  // Location 17 is refused and leaves the level at 105, while 16 loads and sets it to 16 * 100 =
  // 1600.
  Enter("Location", "17");
  game.Tap("LoadLocationButton");
  EXPECT_EQ(Player().userLevel, 105);
  Enter("Location", "16");
  game.Tap("LoadLocationButton");
  game.WaitUntil([] { return Locations().CurrentLocation()->LocationSettings()->Id() == 16; });
  EXPECT_EQ(Player().userLevel, 1600);
}

TEST_F(CheatsPlay, RemovingTheSavesRestartsAsANewPlayer) {
  game.Tap("RemoveSavesButton");
  game.Wait(2);
  EXPECT_EQ(Player().userLevel, 100);
  EXPECT_EQ(Player().countCrystals, 0);
}

TEST_F(CheatsPlay, TheOverlaysAndTheBotAreSwitchedHere) {
  game.Tap("FpsButton");
  game.Tap("ConsoleButton");
  for (int line = 1; line <= 102; ++line) shell::Log::Message("line {}.", line);
  game.Wait(1);
  EXPECT_TRUE(game.ShowsText("60 fps"));
  EXPECT_TRUE(game.ShowsText("line 102."));
  EXPECT_FALSE(game.ShowsText("line 50.")) << "a full console starts afresh";
  game.Tap("ConsoleButton");
  EXPECT_FALSE(App().DebugConsole);

  game.Tap("AutoTestButton");
  EXPECT_TRUE(App().GamePlayTestController());
}

TEST_F(CheatsPlay, TheOrderButtonsChangeNothingAndTheBotButtonStopsTheBotItStarted) {
  const auto orders = [] { return Strip().TasksController()->GetTaskItems(true, true); };
  const auto before = orders();
  // Two empty lists would be equal as well and prove nothing.
  ASSERT_FALSE(before.empty());
  for (const char* button : {"RemoveAllTasksButton", "RemoveTaskButton", "CreateTaskButton"}) game.Tap(button);
  game.Wait(1);
  EXPECT_EQ(orders(), before);

  game.Tap("AutoTestButton");
  ASSERT_TRUE(App().GamePlayTestController());
  // The bot shuts the mouse out while it plays a gesture.
  game.WaitUntil([] { return !Dialogs().IsAnyDialogOpen() && !InputModule::IsBusy(); });
  OpenCheats();
  // The bot may have begun another gesture while the panel was opening, and the tap on its button
  // would then be lost.
  game.WaitUntil([] { return !InputModule::IsBusy(); });
  game.Tap("AutoTestButton");
  EXPECT_FALSE(App().GamePlayTestController());
}

TEST_F(CheatsPlay, AnOfferCanBeBought) {
  game.Tap("OffersButton");
  game.Tap(game.WaitFor("OfferPage/BuyButton"));
  // The purchase completes some time after the tap, so the wait itself is the check.
  game.WaitUntil([] { return Player().IsPayer(); });
}

TEST_F(CheatsPlay, TheTestDialogLogsThePointer) {
  game.Tap("TestDialogButton");
  game.Tap(game.WaitFor("StarProbe"));
  EXPECT_TRUE(game.Logged("OnPointerUp"));
}

}  // namespace
}  // namespace game::devtools
