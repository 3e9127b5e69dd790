/*
 * Plays through the common dialogs of the running game by tapping their buttons, and checks the
 * order in which rewards, callbacks and removal happen. A dialog is opened through the controller
 * or the main scene, waited for, tapped, and then watched through a reference that turns empty
 * once the dialog is destroyed. Callbacks append to one string, so their order can be compared as
 * text. Some checks come right after a tap with no frame in between, to prove that something
 * happens inside the tap itself.
 */
#include "engine/core/class_registry.h"
#include "engine/core/codec.h"
#include "engine/ui/canvas_group.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/settings/update_settings.h"
#include "game/shell/text/text_manager.h"
#include "game/support/castle.h"
#include "game/support/game_test.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/common/confirmation_dialog.h"
#include "game/ui/dialogs/common/tournament_connect_error_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::ui {
namespace {

class CommonDialogsTest : public support::GameTest {
 protected:
  void SetUp() override { Start({.level = 218}); }

  Action Note(std::string name) {
    return {&game, [this, name] { calls += name; }};
  }
  // Waits until the dialog is up before looking it up, so the result can be tapped at once.
  Ref<Dialog> Opened(TypeDialog type) {
    support::WaitForDialog(game, type);
    return Dialogs().SearchDialogByType(type);
  }
  // The flag records that the update gift was given, and while it is set the scene refuses to open
  // the dialog. It therefore has to be cleared first.
  void OpenUpdate() {
    Player().ClearFlag(shell::UpdateSettings::Instance().GetFlagName());
    App().MainScene()->TryOpenUpdateDialog(0);
  }

  std::string calls;
};

TEST_F(CommonDialogsTest, TheUpdateGiftCountsAsGivenOnOpeningAndIsGrantedBeforeItFlies) {
  const int crystals = Player().GetCountCrystals();
  OpenUpdate();
  // The flag is set by the opening itself, before anything is tapped, so leaving the game with the
  // dialog open does not offer the gift again.
  EXPECT_TRUE(Player().IsHaveFlag(shell::UpdateSettings::Instance().GetFlagName()));
  const Ref<Dialog> dialog = Opened(TypeDialog::Update);
  game.Tap("TakeButton");
  // The crystals are booked inside the tap while the dialog still exists, so quitting during the
  // animation loses nothing.
  EXPECT_EQ(Player().GetCountCrystals(), crystals + 15);
  EXPECT_TRUE(dialog);
  game.WaitUntil([&] { return !dialog; }, 5);
  game.Relaunch();
  // The flag has to survive the restart, or the gift could be taken again.
  EXPECT_FALSE(App().MainScene()->TryOpenUpdateDialog(0));
}

TEST_F(CommonDialogsTest, AnUpdateWithNothingToShowLeavesAtOnce) {
  ReadContext lenient;
  // The settings are one shared instance, so the empty reward list is written straight into it
  // before the dialog is opened.
  ReadFields(Value::ParseJson(R"({"_rewards": []})"),
             const_cast<shell::UpdateSettings&>(shell::UpdateSettings::Instance()), lenient);
  OpenUpdate();
  const Ref<Dialog> dialog = Opened(TypeDialog::Update);
  game.Tap("TakeButton");
  // With no reward to animate, the dialog is off the list as soon as the tap returns, and only its
  // way out remains.
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::Update));
  game.Wait(0.5);
  EXPECT_FALSE(dialog);
}

TEST_F(CommonDialogsTest, AnInfoDimsItsOwnBackdropAndFoldsBeforeItLeaves) {
  Dialogs().OpenInfoDialog(627, 628);
  const Ref<Dialog> info = Opened(TypeDialog::Info);
  game.Wait(0.5);
  EXPECT_NEAR(game.Get("Info/Backdrop")->Get<CanvasGroup>()->Alpha(), 0.8f, 0.01f);
  EXPECT_TRUE(game.ShowsText(shell::GetText(628)));

  game.Tap("Info/CloseButton");
  game.Wait(0.45);
  EXPECT_TRUE(info->WillBeHide());
  // While its content folds, the dialog still counts as shown and stays listed; only the mark that
  // it will hide has changed. Folding and leaving together end between 0.45 s and 0.65 s after the
  // tap.
  EXPECT_EQ(info->StateDialog(), StateDialog::Shown);
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::Info));
  game.Wait(0.2);
  EXPECT_FALSE(info);
}

TEST_F(CommonDialogsTest, AnAnswerIsActedOnBeforeTheQuestionLeaves) {
  const auto confirmation = Dialogs().Open<ConfirmationDialog>(TypeDialog::Confirmation, 0, "Leave?", "Really?", "No",
                                                               "Yes", Note("no;"), Action{});
  ASSERT_TRUE(confirmation);
  Opened(TypeDialog::Confirmation);
  Dialogs().OnHideDialog.Add({&game, [this](TypeDialog) { calls += "hide;"; }});
  game.Tap("RejectButton");
  // Both entries must be there when the tap returns, with the answer first, so the handler runs
  // before the controller reports the dialog as hidden.
  EXPECT_EQ(calls, "no;hide;");
  game.Wait(1);
  EXPECT_FALSE(confirmation);
}

TEST_F(CommonDialogsTest, ARetryWaitsUntilTheErrorHasGoneAndClosingRetriesNothing) {
  for (const char* button : {"TryButton", "TournamentConnectError/CloseButton"}) {
    calls.clear();
    const auto error = Dialogs().Open<TournamentConnectErrorDialog>(TypeDialog::TournamentConnectError, 0);
    // Both callbacks are set for either button, so the text shows whether a retry happened and on
    // which side of the removal it came.
    error->OnTryConnect = Note("retry;");
    error->OnHideComplete.Add(Note("hidden;"));
    Opened(TypeDialog::TournamentConnectError);
    game.Tap(button);
    EXPECT_EQ(calls, "") << button;
    game.Wait(1);
    // The button is compared as a string because comparing two char pointers would compare
    // addresses, not text.
    EXPECT_EQ(calls, button == std::string("TryButton") ? "hidden;retry;" : "hidden;") << button;
  }
}

TEST_F(CommonDialogsTest, TheTermsStayWhateverLinkIsFollowed) {
  Player().ClearFlag("was_accept_terms_consent");
  Dialogs().OpenDialog(TypeDialog::TermsConsent);
  const Ref<Dialog> terms = Opened(TypeDialog::TermsConsent);
  // The first link is tapped again at the end, to show that following a link does not use it up.
  for (const char* button : {"TermsButton", "PrivacyButton", "TermsButton"}) {
    game.Tap(button);
    game.Wait(0.5);
  }
  EXPECT_EQ(game.Platform().host.openedUrls.size(), 3u);
  // A tap low on the screen, away from the buttons, must neither close the dialog nor count as
  // consent.
  game.Tap(Vec2{0, -950});
  game.Wait(1);
  EXPECT_EQ(terms->StateDialog(), StateDialog::Shown);
  EXPECT_FALSE(Player().IsHaveFlag("was_accept_terms_consent"));
  game.Tap("AcceptButton");
  // Consent is stored inside the tap, before the dialog has gone.
  EXPECT_TRUE(Player().IsHaveFlag("was_accept_terms_consent"));
  game.Wait(1);
  EXPECT_FALSE(terms);
}

TEST_F(CommonDialogsTest, TheTermsLinksAreUnderlinedAcrossTheirCaptions) {
  Player().ClearFlag("was_accept_terms_consent");
  Dialogs().OpenDialog(TypeDialog::TermsConsent);
  const Ref<Dialog> terms = Opened(TypeDialog::TermsConsent);
  for (const char* button : {"TermsButton", "PrivacyButton"}) {
    const Ref<SceneObject> caption = terms->Node().FindDescendant(button)->FindDescendant("Text");
    const Ref<SceneObject> underline = caption->FindChild("_Underline");
    ASSERT_TRUE(underline && underline->IsActiveInHierarchy()) << button;
    const Rect line = underline->WorldRect();
    const Rect room = caption->WorldRect();
    // The line has to match the words, not the box around them: centred with it, longer than half
    // of it, never wider, and in its lower half.
    EXPECT_NEAR(line.Center().x, room.Center().x, 3) << button << ": the caption is centred";
    EXPECT_GT(line.Size().x, room.Size().x / 2) << button;
    EXPECT_LE(line.Size().x, room.Size().x + 0.01f) << button;
    EXPECT_LT(line.max.y, room.Center().y) << button;
  }
  EXPECT_FALSE(terms->Node().FindDescendant("AcceptButton")->FindDescendant("_Underline"));
}

TEST_F(CommonDialogsTest, ComingSoonCannotBeDismissedUntilItsPhraseIsIn) {
  App().MainScene()->OpenComingSoonDialog(0);
  // Waits only for the dialog itself to be shown. Its phrase is still coming in then, which is the
  // moment the next tap needs.
  game.WaitUntil([] {
    const Ref<Dialog> dialog = Dialogs().SearchDialogByType(TypeDialog::ComingSoon);
    return dialog && dialog->StateDialog() == StateDialog::Shown;
  });
  const Ref<Dialog> dialog = Dialogs().SearchDialogByType(TypeDialog::ComingSoon);
  game.Tap(Vec2{0, -950});
  game.Wait(0.2);
  EXPECT_FALSE(dialog->WillBeHide());
  // The button appearing is what shows that the phrase is in, and from then on a tap closes the
  // dialog.
  game.Tap(game.WaitFor("ContinueButton"));
  EXPECT_TRUE(dialog->WillBeHide());
  game.Wait(3);
  EXPECT_FALSE(dialog);
}

TEST_F(CommonDialogsTest, LeavingADialogOpenedFromTheOptionsReturnsThere) {
  struct Case {
    TypeDialog type;
    const char* button;
  };
  for (const Case& c : {Case{TypeDialog::MoreGames, "MoreGames/CloseButton"},
                        Case{TypeDialog::ConfirmRemoveProgress, "ConfirmRemoveProgress/CloseButton"}}) {
    // This dialog is told where to return to when it is opened, while the other one finds its way
    // back to the options by itself.
    if (c.type == TypeDialog::MoreGames) {
      Dialogs().OpenMoreGamesDialog(TypeDialog::Options, false, 0);
    } else {
      Dialogs().OpenDialog(c.type);
    }
    Opened(c.type);
    game.Tap(c.button);
    game.Wait(0.3);
    const Ref<Dialog> options = Dialogs().SearchDialogByType(TypeDialog::Options);
    ASSERT_TRUE(options) << EnumName(c.type);
    // After 0.3 s the options exist but have not begun to show, so the test waits for them before
    // hiding them.
    EXPECT_EQ(options->StateDialog(), StateDialog::Created);
    Opened(TypeDialog::Options);
    // Removed for good, so that the next case does not find these options and take them for its
    // own.
    options->Hide(true);
    game.Wait(1);
  }
}

TEST_F(CommonDialogsTest, ThePlayButtonBlinksFromTheEndOfTheExplanationUntilTheDialogLeaves) {
  // With something to build, the castle screen does not make the button blink by itself.
  Player().IncrementCountStar(1000, true);
  const Ref<AnimatedButton> play = CastleHud().OpenGameScreenButton();
  const Vec2 resting = play->Node().LocalScale();
  App().MainScene()->OpenPlayToBuildLocation();
  const Ref<Dialog> dialog = Opened(TypeDialog::PlayToBuildLocation);
  game.Wait(5);
  bool hasBlinked = false;
  // The blink shrinks the button, so a width below 95 % of the resting one counts. Looking at each
  // frame for up to 240 frames keeps a short dip from being missed.
  for (int frame = 0; frame < 240 && !hasBlinked; ++frame) {
    game.Step();
    hasBlinked = play->Node().LocalScale().x < resting.x * 0.95f;
  }
  EXPECT_TRUE(hasBlinked);

  game.Tap(Vec2{0, -990});
  EXPECT_TRUE(dialog->WillBeHide());
  game.Wait(5);
  EXPECT_FALSE(dialog);
  // The blink must end at the exact scale it began from, and the loop below covers as many frames
  // as the search above to show that no new one starts.
  EXPECT_EQ(play->Node().LocalScale(), resting);
  for (int frame = 0; frame < 240; ++frame) {
    game.Step();
    ASSERT_EQ(play->Node().LocalScale(), resting) << frame;
  }
}

// Sent away near the end of its entrance, it leaves all the same, and nothing of it comes back on its way out. The
// content's exit is shorter than the entrance, so it used to be waited for while the dialog came in, and cut off when
// it was in.
TEST_F(CommonDialogsTest, TheExplanationSentAwayWhileItComesInLeavesTheCastleFree) {
  Player().IncrementCountStar(1000, true);
  const Ref<AnimatedButton> play = CastleHud().OpenGameScreenButton();
  const Vec2 resting = play->Node().LocalScale();
  App().MainScene()->OpenPlayToBuildLocation();
  // Waits for the start of the entrance, so that the time below is counted from there.
  game.WaitUntil([] {
    const Ref<Dialog> shown = Dialogs().SearchDialogByType(TypeDialog::PlayToBuildLocation);
    return shown && shown->StateDialog() == StateDialog::Showing;
  });
  const Ref<Dialog> dialog = Dialogs().SearchDialogByType(TypeDialog::PlayToBuildLocation);
  // Stops 0.1 s before the end of the entrance, when the content is nearly in but the dialog still
  // counts as showing.
  game.Wait(dialog->GetShowTime() - 0.1);
  ASSERT_EQ(dialog->StateDialog(), StateDialog::Showing);
  const Ref<SceneObject> close = dialog->Node().FindDescendant("CloseButton");
  dialog->Hide(true);
  // The loop runs until the dialog is destroyed, and the button is read only while it exists. Its
  // scale may shrink or stay but not grow, which would mean that the entrance went on during the
  // exit.
  for (float scale = close->LocalScale().x; dialog; game.Step()) {
    ASSERT_LE(close->LocalScale().x, scale) << "the close button came back";
    scale = close->LocalScale().x;
  }
  game.Wait(5);
  EXPECT_FALSE(dialog);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  // The explanation was cut short, so the blink that follows its end must not start later.
  for (int frame = 0; frame < 240; ++frame) {
    game.Step();
    ASSERT_EQ(play->Node().LocalScale(), resting) << frame;
  }
  // Opening the options proves that nothing of the dialog is left to catch taps.
  game.Tap("OptionsButton");
  EXPECT_TRUE(Opened(TypeDialog::Options));
}

}  // namespace
}  // namespace game::ui
