/*
 * Plays the story's dialogs as a player meets them: the opening pictures and the conversation
 * after them, a new location's title, and the coming-soon notice. The tests tap, wait for text or
 * a button, and then ask the dialog controller what is still open. Relaunches show that the
 * opening does not come back, whether it was seen to its end or broken off.
 */
#include "game/castle/story/cut_scene_bubble.h"
#include "game/castle/story/new_location_dialog.h"
#include "game/profile/user.h"
#include "game/shell/text/text_manager.h"
#include "game/support/castle.h"
#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game {
namespace {

using ui::TypeDialog;

class StoryPlay : public support::GameTest {};

TEST_F(StoryPlay, ANewGameOpensWithSixPicturesAndTheFirstConversationOnce) {
  game.Launch();
  const auto bubble = game.Find<castle::CutScene::Bubble>();
  // Picture n goes with text 509 + n, so the loop reads texts 510 to 515.
  for (int picture = 1; picture <= 6; ++picture) {
    SCOPED_TRACE(picture);
    // A tap during the typing hurries it, and does not turn the picture.
    game.Wait(1);
    EXPECT_FALSE(bubble->IsShownText());
    game.Tap(Vec2{0, 0});
    game.WaitUntil([&] { return bubble->IsShownText(); }, 0.7);
    EXPECT_TRUE(game.IsVisible("Background" + std::to_string(picture)));
    EXPECT_TRUE(game.ShowsText(shell::GetText(509 + picture)));
    game.Tap(Vec2{0, 0});
  }
  game.Tap(game.WaitFor("AcceptButton"));
  game.WaitUntil([&] { return game.ShowsText(shell::GetText(3500)); });
  support::SkipConversation(game);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  EXPECT_TRUE(Player().IsHaveFlag("personobjectcontent_1_1"));

  game.Relaunch(4);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
}

TEST_F(StoryPlay, TheOpeningCanBeSkippedAndDoesNotReturnWhenInterrupted) {
  // This has to be saved before Launch; the conversation then follows the skip without the
  // AcceptButton step of the test above.
  game.SetSavedFlag("was_accept_terms_consent");
  game.Launch();
  game.Tap("SkipButton");
  // The dialog is already closing from the skip, so a second Hide is refused and returns false.
  EXPECT_FALSE(Dialogs().SearchDialogByType(TypeDialog::CutScene)->Hide(true));
  game.Relaunch();
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::CutScene));
  support::SkipConversation(game);
}

TEST_F(StoryPlay, ALocationsTitleWritesItselfOutAndLeavesWhateverIsTapped) {
  Start();
  Dialogs().Open<castle::NewLocationDialog>(TypeDialog::NewLocation, 0, 3002);
  game.WaitUntil([&] { return game.ShowsText("New location"); }, 4);
  game.Tap(Vec2{0, 0});
  game.WaitUntil([&] { return game.ShowsText("The Great Kitchen"); }, 4);
  game.WaitUntil([&] { return !Dialogs().IsAnyDialogOpen(); }, 2.3);
}

TEST_F(StoryPlay, TheComingSoonNoticeCannotBeDismissedBeforeThePhraseIsIn) {
  Start();
  // The early tap must leave the notice open, since its button is still awaited afterwards. The
  // later tap closes it on the button and off it alike.
  for (const bool byButton : {false, true}) {
    Dialogs().OpenDialog(TypeDialog::ComingSoon);
    game.Wait(0.5);
    game.Tap(Vec2{0, 900});
    const Ref<SceneObject> button = game.WaitFor("ComingSoon/ContinueButton", 2);
    EXPECT_TRUE(game.ShowsText(shell::GetText(3)));
    game.Tap(byButton ? button->WorldPosition() : Vec2{0, 900});
    game.Wait(1);
    EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  }
}

}  // namespace
}  // namespace game
