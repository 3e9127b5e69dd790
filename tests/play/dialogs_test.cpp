#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/ui/canvas_group.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/fade.h"
#include "support/harness.h"

namespace game {
namespace {

using ui::DialogQueue;
using ui::TypeDialog;

class DialogsPlay : public testing::Test {
 protected:
  void Launch(bool hasAcceptedTerms = true) {
    game.SetSavedFlag("was_shown_cut_scene");
    game.SetSavedFlag("personobjectcontent_1_1");
    game.SetSavedFlag("firstOpenGameScreen");
    if (hasAcceptedTerms) game.SetSavedFlag("was_accept_terms_consent");
    game.Launch();
  }

  void Open(TypeDialog type) {
    Dialogs().OpenDialog(type);
    game.Wait(1);
  }

  support::Harness game;
};

TEST_F(DialogsPlay, TermsStayUntilAcceptedAndNeverReturn) {
  Launch(false);
  game.Tap(game.WaitFor("PrivacyButton"));
  game.Tap(Vec2{0, 950});
  // The back key leads out over it, and back to it.
  game.PressKey(Key::Escape);
  game.Tap(game.WaitFor("StayButton"));
  game.Wait(1);
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::TermsConsent));
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::Exit));
  game.Relaunch();
  game.Tap(game.WaitFor("AcceptButton"));
  EXPECT_TRUE(Player().IsHaveFlag("was_accept_terms_consent"));
  game.Relaunch(3);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
}

TEST_F(DialogsPlay, EscapeTogglesTheExitDialogOverAnyOtherAndExitKeepsTheSave) {
  Launch();
  Open(TypeDialog::Rate);
  game.PressKey(Key::Escape);
  game.WaitFor("StayButton");
  game.Tap(Vec2{0, 0});
  game.PressKey(Key::Escape);
  game.Wait(1);
  EXPECT_FALSE(game.IsVisible("StayButton"));
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::Rate));

  Player().SetCountCrystals(77, true);
  game.PressKey(Key::Escape);
  game.Tap(game.WaitFor("ExitButton"));
  game.Step(2);
  EXPECT_TRUE(game.WantsToQuit());
  game.Kill();
  EXPECT_EQ(game.Saved("profile").At("countCrystals").AsInt(), 77);
}

TEST_F(DialogsPlay, QueueRunsTheLeavingDialogsFamilyFirstAndTheDimmingClearsAfterTheLast) {
  Launch();
  Open(TypeDialog::NewVersion);
  std::string ran;
  const auto opener = [&](char name, bool opens) {
    return Unowned([&ran, name, opens] {
      ran += name;
      return opens && Dialogs().OpenDialog(TypeDialog::NewVersion, ui::DialogsController::kQueuedDelay);
    });
  };
  Dialogs().AddToQueue(opener('a', true), DialogQueue::dig);
  Dialogs().AddToQueue(opener('b', false));
  Dialogs().AddToQueue(opener('c', true));

  for (const char* expected : {"bc", "bca", "bca"}) {
    EXPECT_TRUE(App().MainScene()->DialogFade->IsEnable());
    game.Tap("NewVersion/CloseButton");
    game.Wait(2);
    EXPECT_EQ(ran, expected);
  }
  EXPECT_EQ(Dialogs().GetCountDialogs(), 0);
  EXPECT_FALSE(game.IsVisible("DialogFade"));
}

TEST_F(DialogsPlay, ClicksCountOnlyOnceTheDialogIsFullyShown) {
  Launch();
  Dialogs().OpenDialog(TypeDialog::NewVersion);
  game.Wait(0.25);
  game.Tap(Scene::Current().Find("DialogLayer")->FindDescendant("CloseButton")->WorldPosition());
  game.Wait(1);
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::NewVersion));
}

TEST_F(DialogsPlay, RatingIsStoredAtOnceAndOnlyAGoodOneLeadsToTheStore) {
  game.Platform().config.storePageAddress = "https://store.example/fennimark";
  Launch();
  Open(TypeDialog::Rate);
  game.Tap("Star2");
  game.Wait(1);
  EXPECT_EQ(Player().GetFlagInt("game_rating"), 2);
  EXPECT_TRUE(game.Platform().host.openedUrls.empty());
  game.Tap("Star5");
  game.Wait(1);
  EXPECT_EQ(game.Platform().host.openedUrls.size(), 1u);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
}

TEST_F(DialogsPlay, WaitDialogGivesUpByItself) {
  Launch();
  Dialogs().OpenWaitDialog();
  game.Wait(14);
  EXPECT_TRUE(Dialogs().IsAnyDialogOpen());
  game.Wait(2);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
}

TEST_F(DialogsPlay, EveryTemplateSaysItsOwnKind) {
  Launch();
  for (const TypeDialog type : EnumValues<TypeDialog>()) {
    const Ref<ui::Dialog> dialog = Assets::Load<ui::Dialog>("Dialogs/" + EnumName(type));
    EXPECT_TRUE(!dialog || dialog->Type() == type) << EnumName(type);
  }
}

}  // namespace
}  // namespace game
