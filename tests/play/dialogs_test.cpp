/*
 * Plays the game through taps, keys and passing time, and checks how its dialogs open, queue,
 * close and refuse. Tests launch on a save that Launch has marked, bring a dialog up, and then ask
 * the dialogs controller what is open and the harness what is visible or stored. The waits matter:
 * a dialog takes clicks only once it is fully shown, and the next in the queue comes only after
 * the last has left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/ui/canvas_group.h"
#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/orders/strip/daily_tasks_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/fade.h"
#include "support/harness.h"

namespace game {
namespace {

using ui::DialogQueue;
using ui::TypeDialog;

// On a fresh save: what these show is given to them, or belongs to an event that has not begun.
constexpr TypeDialog kNeedContext[] = {TypeDialog::PersonsDialog, TypeDialog::StoreReward,
                                       TypeDialog::KnightsTournament, TypeDialog::Academy, TypeDialog::DailyTasks};

class DialogsPlay : public testing::Test {
 protected:
  // The flags go into the save before the game starts on it. With false the terms flag is left
  // out, and the terms come up at launch.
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
  // A press beside the buttons must leave the exit dialog open. Had it closed it, the next Escape
  // would open it again and StayButton would still be visible below.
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
  // The name and the answer are captured by value, as they are gone when this helper returns. With
  // opens false no dialog is opened, and the queue is told so.
  const auto opener = [&](char name, bool opens) {
    return Unowned([&ran, name, opens] {
      ran += name;
      return opens && Dialogs().OpenDialog(TypeDialog::NewVersion, ui::DialogsController::kQueuedDelay);
    });
  };
  Dialogs().AddToQueue(opener('a', true), DialogQueue::dig);
  Dialogs().AddToQueue(opener('b', false));
  Dialogs().AddToQueue(opener('c', true));

  // After the first close b, of the default family, refuses, so c runs and opens, which gives
  // "bc". When that dialog closes, a of the dig family is left, though it was added first, giving
  // "bca". The third close finds the queue empty, and the string stays.
  for (const char* expected : {"bc", "bca", "bca"}) {
    EXPECT_TRUE(App().MainScene()->DialogFade->IsEnable());
    game.Tap("NewVersion/CloseButton");
    game.Wait(2);
    EXPECT_EQ(ran, expected);
  }
  EXPECT_EQ(Dialogs().GetCountDialogs(), 0);
  EXPECT_FALSE(game.IsVisible("DialogFade"));
}

// A queued opener whose dialog has nothing to show by then lets the queue go on to the next.
TEST_F(DialogsPlay, QueueGoesOnPastTheDailyTasksWhenTheyHaveNothingToShow) {
  Launch();
  ASSERT_FALSE(Player().DailyTasks().isGenerated);
  Open(TypeDialog::NewVersion);
  // True although no tasks exist: with NewVersion open the call only queues the opener, which
  // looks for tasks when its turn comes.
  EXPECT_TRUE(Strip().DailyTasksController()->OpenDailyTasksDialog(0));
  bool ranNext = false;
  Dialogs().AddToQueue(Unowned([&ranNext] { return ranNext = true; }), DialogQueue::dig);
  game.Tap("NewVersion/CloseButton");
  game.Wait(2);
  EXPECT_TRUE(ranNext);
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::DailyTasks));
}

TEST_F(DialogsPlay, ClicksCountOnlyOnceTheDialogIsFullyShown) {
  Launch();
  Dialogs().OpenDialog(TypeDialog::NewVersion);
  // A quarter of a second falls within the opening. Had the tap counted, the dialog would be gone
  // after the second that follows.
  game.Wait(0.25);
  game.Tap(Scene::Current().Find("DialogLayer")->FindDescendant("CloseButton")->WorldPosition());
  game.Wait(1);
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::NewVersion));
}

TEST_F(DialogsPlay, RatingIsStoredAtOnceAndOnlyAGoodOneLeadsToTheStore) {
  Launch();
  Open(TypeDialog::Rate);
  // Two stars are stored and the dialog stays, so that five can still be pressed; that opens one
  // page and closes it.
  game.Tap("Star2");
  game.Wait(1);
  EXPECT_EQ(Player().GetFlagInt("game_rating"), 2);
  EXPECT_TRUE(game.Platform().host.openedUrls.empty());
  game.Tap("Star5");
  game.Wait(1);
  EXPECT_EQ(game.Platform().host.openedUrls.size(), 1u);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
}

TEST_F(DialogsPlay, AGoodRatingWithoutAStorePageSaysSoAndCloses) {
  game.Platform().config.storePageAddress.clear();
  Launch();
  Open(TypeDialog::Rate);
  game.Tap("Star4");
  game.Wait(1);
  EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("store page")));
  EXPECT_TRUE(game.Platform().host.openedUrls.empty());
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
}

TEST_F(DialogsPlay, WaitDialogTurnsItsGearAndGivesUpByItself) {
  Launch();
  Dialogs().OpenWaitDialog();
  game.Wait(1);
  const Ref<SceneObject> gear = Dialogs().SearchDialogByType(TypeDialog::Wait)->Node().FindDescendant("Gear");
  const float before = gear->LocalAngle();
  game.Wait(0.5);
  // A clockwise turn lowers the angle. From 30 to 300 degrees the sum is 30 - 300 + 360 = 90, and
  // from 200 to 110 it is 450, which fmod brings to 90; without the added 360 the first would be
  // negative.
  EXPECT_NEAR(std::fmod(before - gear->LocalAngle() + 360, 360.f), 90, 2) << "half a turn a second, clockwise";
  // 14 seconds have passed since the opening after this wait and 16 after the next, so the dialog
  // must give up between the two.
  game.Wait(12.5);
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

// Every kind opened by its type alone, out of the context it is made for, as a developer's tool may: one that needs its
// arguments or an event under way refuses, and the rest open and close again, on the castle and on the board. The gift
// of the day is taken on the castle, so that the calendar has nothing to give on the board.
TEST_F(DialogsPlay, EveryKindOpenedByItsTypeAloneOpensOrRefuses) {
  Launch();
  // Hiding one dialog may let another come up, hence the rounds with a wait after each; the limit
  // of eight keeps a dialog that will not go from hanging the test.
  const auto closeAll = [this] {
    for (int round = 0; round < 8 && Dialogs().GetCountDialogs() > 0; ++round) {
      for (const Ref<ui::Dialog>& dialog : Dialogs().GetActiveDialogs()) {
        if (dialog) dialog->HideImmediately(true);
      }
      game.Wait(0.5);
    }
  };
  for (const int screen : {shell::ScreensController::kCastleScreen, shell::ScreensController::kBoardScreen}) {
    App().MainScene()->ScreensController->ChangeScreenById(screen, true, false);
    game.Wait(1);
    for (const TypeDialog type : EnumValues<TypeDialog>()) {
      if (!Assets::Load<ui::Dialog>("Dialogs/" + EnumName(type))) continue;
      SCOPED_TRACE(EnumName(type));
      const bool opened = Dialogs().OpenDialog(type);
      // Together the two checks say that a kind in kNeedContext must refuse and any other must
      // open. DailyRewards may do either, since its gift is gone by the time the board is tried.
      EXPECT_TRUE(opened || std::ranges::count(kNeedContext, type) || type == TypeDialog::DailyRewards);
      EXPECT_FALSE(opened && std::ranges::count(kNeedContext, type));
      game.Wait(2);
      EXPECT_TRUE(opened || !Dialogs().IsHaveDialog(type));
      game.Tap(Vec2{0, 0});
      game.Wait(1);
      closeAll();
    }
  }
}

}  // namespace
}  // namespace game
