/*
 * Moves the row of screens by finger and by request, and checks where it stops and what may
 * interrupt it. The fixture launches the game on the castle screen, with the board screen next to
 * it as the last one available. Tests read three things: whether a scroll is running, which screen
 * is current, and how much of a screen is in view, where 1 means fully. Most of them let a second
 * pass before judging the outcome, so that the row has come to rest.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/board/generators/game_screen.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/application_screen.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/screens/screens_controller.h"
#include "game/support/board.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "support/harness.h"

namespace game {
namespace {

using shell::ScreensController;

class CarouselPlay : public testing::Test {
 protected:
  CarouselPlay() {
    // The flags are saved before the launch because the game has to find them as it starts. The
    // tests rely on a start at the castle with no dialog over the row.
    for (const char* flag : {"was_shown_cut_scene", "was_accept_terms_consent", "personobjectcontent_1_1"}) {
      game.SetSavedFlag(flag);
    }
    game.Launch();
  }

  static ScreensController& Carousel() { return *App().MainScene()->ScreensController; }

  // Along the very top of the screen, where there are no buttons.
  int SwipeLeft(float distance, double seconds) {
    // Distance and duration together set the speed: 300 in 2 seconds is 150 a second, while 300 in
    // 0.2 is 1500. The second of waiting lets the row settle before the current screen is read.
    game.Drag(Vec2{400, 1020}, Vec2{400 - distance, 1020}, seconds);
    game.Wait(1);
    EXPECT_FALSE(Carousel().ScrollNow());
    return Carousel().CurrentScreen();
  }

  support::Harness game;
};

TEST_F(CarouselPlay, SlowSwipeSnapsBackAndAFlickChangesTheScreenButNotPastTheLast) {
  // The first two swipes cover the same 300, so speed alone decides between snapping back and
  // moving on. The third is longer and just as quick, but starts from the last available screen.
  EXPECT_EQ(SwipeLeft(300, 2), ScreensController::kCastleScreen);
  EXPECT_EQ(SwipeLeft(300, 0.2), ScreensController::kBoardScreen);
  EXPECT_FALSE(Carousel().Screens()[ScreensController::kCastleScreen]->IsEnable());
  EXPECT_EQ(SwipeLeft(800, 0.2), ScreensController::kBoardScreen);
}

// The castle screen, like the board screen, tells its share once more when a scroll ends.
TEST_F(CarouselPlay, TheCastleReportsItsShareOnceMoreAtTheEndOfAScroll) {
  std::map<std::string, int> reports;
  for (const Ref<shell::ApplicationScreen> screen : {Ref<shell::ApplicationScreen>(App().MainScene()->MainScreen),
                                                     Ref<shell::ApplicationScreen>(App().MainScene()->GameScreen)}) {
    // Both screens are subscribed before the swipe, so their counts cover the same scroll. The
    // name is copied into the callback, while the map is shared by reference and has to outlive
    // the scroll.
    screen->_OnChangeViewProgressScreen.Add(
        {screen, [&reports, name = screen->Node().Name()](float) { ++reports[name]; }});
  }
  EXPECT_EQ(SwipeLeft(800, 0.2), ScreensController::kBoardScreen);
  const std::string castle = App().MainScene()->MainScreen->Node().Name();
  const std::string board = App().MainScene()->GameScreen->Node().Name();
  // More than two reports show that the scroll itself was heard, so the equality below cannot pass
  // on two zeros. A castle without its final report would come out one short.
  EXPECT_GT(reports[board], 2);
  EXPECT_EQ(reports[castle], reports[board]);
}

TEST_F(CarouselPlay, AShortSwipeLeavesTheRowAndADialogEndsALongOne) {
  const Ref<shell::ApplicationScreen> castle = Carousel().Screens()[ScreensController::kCastleScreen];
  game.Press(Vec2{400, 1020});
  // This is 40 from the press, too little to take hold of the row. The next move brings it to 300
  // and the scroll begins.
  game.MoveTo(Vec2{360, 1020}, 0.3);
  EXPECT_FALSE(Carousel().ScrollNow());
  EXPECT_FLOAT_EQ(castle->GetProgressScreen(), 1);
  game.MoveTo(Vec2{100, 1020}, 2);
  EXPECT_TRUE(Carousel().ScrollNow());
  EXPECT_LT(castle->GetProgressScreen(), 0.9f);

  // The dialog opens while the finger is still down. The row must return at once without waiting
  // for the release, and the later release must not move it again.
  Dialogs().OpenExitDialog();
  game.Wait(1);
  EXPECT_FALSE(Carousel().ScrollNow());
  EXPECT_FLOAT_EQ(castle->GetProgressScreen(), 1);
  game.Release();
  EXPECT_EQ(Carousel().CurrentScreen(), ScreensController::kCastleScreen);
}

TEST_F(CarouselPlay, ARequestGoesNoFurtherThanTheLastScreenAvailable) {
  Carousel().ChangeScreenById(ScreensController::kEventsScreen, false, true);
  game.Wait(1);
  EXPECT_EQ(Carousel().CurrentScreen(), ScreensController::kBoardScreen);

  // To the screen that is current: silent, and over at once.
  const int changes = game.Platform().audio.Count("sounds/open_gameplay");
  Carousel().ChangeScreenById(ScreensController::kBoardScreen, false, true);
  EXPECT_FALSE(Carousel().ScrollNow());
  EXPECT_TRUE(Carousel().Screens()[ScreensController::kBoardScreen]->IsReadyForInteraction());
  EXPECT_EQ(game.Platform().audio.Count("sounds/open_gameplay"), changes);
}

TEST_F(CarouselPlay, NoSwipeUnderADialog) {
  Dialogs().OpenExitDialog();
  game.Wait(1);
  // The same swipe reaches the board when no dialog is open, so staying at the castle is the
  // dialog's doing.
  EXPECT_EQ(SwipeLeft(800, 0.2), ScreensController::kCastleScreen);
}

TEST_F(CarouselPlay, NoSwipeStartsFromAButton) {
  const Vec2 button = game.WaitFor("OptionsButton")->WorldPosition();
  // The press belongs to the button, so even a long, quick movement from it must not drag the row.
  // The last swipe shows that the carousel still answers afterwards.
  game.Press(button);
  game.MoveTo(button - Vec2{800, 0}, 0.2);
  EXPECT_FALSE(Carousel().ScrollNow());
  game.Release();
  game.Wait(1);
  EXPECT_EQ(Carousel().CurrentScreen(), ScreensController::kCastleScreen);
  EXPECT_EQ(SwipeLeft(800, 0.2), ScreensController::kBoardScreen);
}

TEST_F(CarouselPlay, AnItemPressedAsTheBoardLeavesDoesNotHoldIt) {
  const support::Board board = support::Board::Open(game);
  game.Press(board->GetItems(false, true).front());
  ASSERT_TRUE(shell::CommonFunctions::GetSelectItem());
  // The board leaves while its item is still held, and the release comes only after that. A
  // selection left over from the press would block later changes of screen.
  Carousel().ChangeScreenById(ScreensController::kCastleScreen, true, false);
  game.Release();
  EXPECT_TRUE(Carousel().CheckAvailableChangeScreen(false));
}

TEST_F(CarouselPlay, TapDuringAMoveStillLetsItArrive) {
  for (const double moment : {0.02, 0.42}) {
    // The castle is 0 and the board 1, so this is always the other screen: 1 in the first round, 0
    // in the second.
    const int target = 1 - Carousel().CurrentScreen();
    Carousel().ChangeScreenById(target, true, true);
    game.Wait(moment);
    game.Tap(Vec2{0, 1020});
    game.Wait(1);
    EXPECT_FALSE(Carousel().ScrollNow());
    EXPECT_NEAR(Carousel().Screens()[target]->GetProgressScreen(), 1, 0.001);
  }
}

// The canvas may change size in the middle of a swipe or of a move (a banner goes); the row is then put in place at
// once, and the screens must hear that the scroll is over, or the board would go on refusing the finger.
TEST_F(CarouselPlay, PuttingTheRowInPlaceEndsASwipeOrAMove) {
  game.Press(Vec2{400, 1020});
  game.MoveTo(Vec2{100, 1020}, 2);
  ASSERT_TRUE(Carousel().ScrollNow());
  // The finger is still down here. The release that follows must neither resume the scroll nor
  // count the 300 already covered as a change of screen.
  Carousel().ForceUpdatePositionCurrentScreen();
  EXPECT_FALSE(Carousel().ScrollNow());
  game.Release();
  game.Wait(1);
  EXPECT_FALSE(Carousel().ScrollNow());
  EXPECT_EQ(Carousel().CurrentScreen(), ScreensController::kCastleScreen);

  Carousel().ChangeScreenById(ScreensController::kBoardScreen, true, true);
  game.Wait(0.1);
  ASSERT_TRUE(Carousel().ScrollNow());
  Carousel().ForceUpdatePositionCurrentScreen();
  EXPECT_FALSE(Carousel().ScrollNow());
  const Ref<shell::ApplicationScreen> board = Carousel().Screens()[ScreensController::kBoardScreen];
  // The move was only 0.1 seconds old, yet the row is put at its target and not back where it
  // started.
  EXPECT_FLOAT_EQ(board->GetProgressScreen(), 1);
  game.Wait(1);
  EXPECT_TRUE(board->IsReadyForInteraction());

  const support::Board field = support::Board::Open(game);
  // Selecting an item is the real proof that the board heard the end of the scroll and accepts the
  // finger again.
  game.Press(field->GetItems(false, true).front());
  EXPECT_TRUE(shell::CommonFunctions::GetSelectItem());
  game.Release();
}

}  // namespace
}  // namespace game
