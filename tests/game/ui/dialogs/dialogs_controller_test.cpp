/*
 * Checks the life of a dialog from creation to removal and the controller that lists, stacks and
 * queues them. A dialog goes from created through showing and shown to hidden, and events on both
 * the dialog and the controller report the steps. When the last one leaves for good, the
 * controller runs the openers that were queued in the meantime. The tests log callbacks into one
 * string and compare it, often before any frame passes, to tell what happens inside a call from
 * what waits for a later frame.
 */
#include "game/ui/dialogs/dialogs_controller.h"

#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/support/castle.h"
#include "game/support/game_test.h"
#include "game/ui/effects/fade.h"

namespace game::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The dialogs of the running game, with the castle screen free to start with.
class DialogsControllerTest : public support::GameTest {
 protected:
  void SetUp() override {
    Start({.level = 105});
    // The orders and counts below start from zero, so a dialog left open by the launch would shift
    // them.
    ASSERT_EQ(Dialogs().GetCountDialogs(), 0);
  }

  // Created and initialised but not shown, so that a test can choose when and with what delay the
  // show starts.
  Ref<Dialog> Create(TypeDialog type = TypeDialog::NewVersion) {
    const Ref<Dialog> dialog = Dialogs().CreateDialog(type);
    dialog->Init();
    return dialog;
  }
  Ref<Dialog> OpenAndWait(TypeDialog type = TypeDialog::NewVersion) {
    Dialogs().OpenDialog(type);
    support::WaitForDialog(game, type);
    return Dialogs().SearchDialogByType(type);
  }
  // A waiting opener that notes its name and gives `result`.
  Delegate<bool()> Opener(char name, bool result) {
    return {&game, [this, name, result] {
              ran += name;
              return result;
            }};
  }
  Action Note(std::string name) {
    return {&game, [this, name] { ran += name; }};
  }

  std::string ran;
};

TEST_F(DialogsControllerTest, AKindWithoutATemplateGivesNothingAndListsNothing) {
  EXPECT_FALSE(Dialogs().CreateDialog(TypeDialog::None));
  EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("None")));
  // Opening reports success although nothing was created. The error is the only sign, and the
  // dialog must neither be counted nor switch on the fade.
  EXPECT_TRUE(Dialogs().OpenDialog(TypeDialog::None));
  EXPECT_EQ(game.TakeErrors().size(), 1u);
  EXPECT_EQ(Dialogs().GetCountActiveDialogs(), 0);
  game.Wait(1);
  EXPECT_FALSE(App().MainScene()->DialogFade->IsEnable());
}

TEST_F(DialogsControllerTest, EachDialogDrawsFiveAboveEverythingInTheOnesBefore) {
  const Ref<Dialog> first = Create();
  EXPECT_EQ(first->GetSortingLayer(), "Dialogs");
  EXPECT_EQ(first->GetSortingOrder(), 5);
  first->SetSortingOrder(12);
  const Ref<Dialog> second = Create(TypeDialog::Rate);
  // The base is the highest order inside the dialog below, not its own order. With that order
  // raised to 12, the next one starts at 17 or more.
  EXPECT_EQ(second->GetSortingOrder(), first->GetMaxSortingOrder() + 5);
  EXPECT_GE(second->GetSortingOrder(), 17);
  EXPECT_EQ(Dialogs().GetMaxDialogOrder(), second->GetMaxSortingOrder() + 5);
}

TEST_F(DialogsControllerTest, AShowStartsOnlyAfterTheCallAndRisesFromBelowTheScreen) {
  const Ref<Dialog> dialog = Create();
  dialog->OnStarShow.Add(Note("start;"));
  dialog->OnShowCompleted.Add(Note("shown;"));
  // With both centred, this puts the top edge of the dialog on the bottom edge of the screen: a
  // canvas 2000 high and a dialog 1000 high give -1500, and the top lies at -1000.
  const float below = -(App().MainScene()->SizeCanvas().y + dialog->Node().Size().y) / 2;

  EXPECT_TRUE(dialog->Show(0));
  EXPECT_EQ(dialog->StateDialog(), StateDialog::Created);
  // Until the delay has passed, another show starts it over.
  EXPECT_TRUE(dialog->Show(0));
  EXPECT_FLOAT_EQ(dialog->Node().LocalPosition().y, below);
  EXPECT_EQ(ran, "");

  // Even a delay of 0 ends only with the next frame, so callbacks added right after Show are not
  // missed.
  game.Step();
  EXPECT_EQ(dialog->StateDialog(), StateDialog::Showing);
  // Once the entrance runs, another show is refused instead of restarting it.
  EXPECT_FALSE(dialog->Show(0));
  EXPECT_TRUE(App().MainScene()->DialogFade->IsEnable());
  game.Wait(0.3);
  EXPECT_EQ(dialog->StateDialog(), StateDialog::Showing);
  EXPECT_GT(dialog->Node().LocalPosition().y, below);
  // The entrance takes between 0.3 s and 0.45 s, and the lock has to be gone once it ends.
  game.Wait(0.15);
  EXPECT_EQ(dialog->StateDialog(), StateDialog::Shown);
  EXPECT_FLOAT_EQ(dialog->Node().LocalPosition().y, 0);
  EXPECT_FALSE(dialog->IsLock());
  EXPECT_EQ(ran, "start;shown;");
}

TEST_F(DialogsControllerTest, OnlyTheCompletedShowCallbacksStayForTheNextShow) {
  const Ref<Dialog> dialog = Create();
  dialog->OnStarShow.Add(Note("start;"));
  dialog->OnShowCompleted.Add(Note("shown;"));
  dialog->OnStarHide.Add(Note("leave;"));
  dialog->OnHideComplete.Add(Note("hidden;"));
  dialog->Show(0);
  game.Wait(0.5);

  // Hidden without removal, it is still open and can come back.
  EXPECT_TRUE(dialog->Hide(false));
  game.Wait(0.5);
  EXPECT_EQ(dialog->StateDialog(), StateDialog::Hidden);
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::NewVersion));
  EXPECT_TRUE(dialog->Show(0));
  game.Wait(0.5);
  // The second show adds only its completion, because the start callback was used up by the first
  // one.
  EXPECT_EQ(ran, "start;shown;leave;hidden;shown;");
}

TEST_F(DialogsControllerTest, ASecondHideIsRefusedAndTheDialogGoesOnce) {
  const Ref<Dialog> dialog = OpenAndWait();
  int hides = 0;
  Dialogs().OnHideDialog.Add({&game, [&](TypeDialog) { ++hides; }});
  dialog->OnHideComplete.Add(Note("hidden;"));

  EXPECT_TRUE(dialog->Hide(true));
  // The first call has already marked the dialog to leave, so neither kind of hide may start a
  // second exit or report again.
  EXPECT_FALSE(dialog->Hide(true));
  EXPECT_FALSE(dialog->HideImmediately(true));
  // It leaves the list at once but exists until its exit has played, so the list and the reference
  // disagree for a while.
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::NewVersion));
  EXPECT_TRUE(dialog->WillBeHide());
  game.Wait(0.5);
  EXPECT_FALSE(dialog);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(ran, "hidden;");
}

TEST_F(DialogsControllerTest, AnImmediateHideEndsInsideTheCallAndAHideBeforeTheDelaySkipsTheShow) {
  const Ref<Dialog> shown = OpenAndWait();
  shown->OnHideComplete.Add(Note("hidden;"));
  EXPECT_TRUE(shown->HideImmediately(true));
  // The dialog is already hidden and its callback has run, but the object itself goes only with
  // the next frame.
  EXPECT_EQ(shown->StateDialog(), StateDialog::Hidden);
  EXPECT_EQ(ran, "hidden;");
  game.Step();
  EXPECT_FALSE(shown);

  int showReports = 0;
  Dialogs().OnShowDialog.Add({&game, [&](TypeDialog) { ++showReports; }});
  const Ref<Dialog> early = Create();
  early->OnStarShow.Add(Note("start;"));
  early->Show(0.5f);
  // Hidden within its 0.5 s delay, the dialog is removed without ever showing, so neither its
  // start callback nor the controller's show event may run.
  early->Hide(true);
  game.Wait(1);
  EXPECT_FALSE(early);
  EXPECT_EQ(showReports, 0);
  EXPECT_EQ(ran, "hidden;");
}

TEST_F(DialogsControllerTest, TheQueueRunsTheClosingFamilyFirstAndStopsAtTheFirstThatOpens) {
  OpenAndWait();
  Dialogs().AddToQueue(Opener('a', false), DialogQueue::dig);
  Dialogs().AddToQueue(Opener('b', true));
  Dialogs().AddToQueue(Opener('c', true), DialogQueue::dig);
  // Waiting openers count as dialogs too: one open and three queued make 4.
  EXPECT_EQ(Dialogs().GetCountDialogs(), 4);

  Dialogs().InvokeNextFromQueue(DialogsController::GetQueueMarkerByTypeDialog(TypeDialog::DigAbout));
  // Openers marked for the family of the closing dialog go first. The first of them opens nothing,
  // so the run moves on to the next, which opens something and ends it. Both are used up, which
  // leaves only the unmarked one.
  EXPECT_EQ(ran, "ac");
  Dialogs().InvokeNextFromQueue(DialogsController::GetQueueMarkerByTypeDialog(TypeDialog::Info));
  EXPECT_EQ(ran, "acb");
  // Running an empty queue must do nothing.
  Dialogs().InvokeNextFromQueue({});
  EXPECT_EQ(ran, "acb");
}

TEST_F(DialogsControllerTest, OnlyTheLastDialogLeavingForGoodRunsTheQueue) {
  const Ref<Dialog> dialog = OpenAndWait();
  Dialogs().AddToQueue(Opener('q', true));
  dialog->Hide(false);
  game.Wait(1);
  // A dialog hidden without removal is still active, so the queue has to wait for it.
  EXPECT_EQ(ran, "");
  EXPECT_EQ(Dialogs().GetCountActiveDialogs(), 1);

  dialog->Show(0);
  game.Wait(0.5);
  // While it is still on its way out.
  dialog->Hide(true);
  // The queue runs inside the call, not after the exit, so the next dialog can come in while this
  // one leaves.
  EXPECT_EQ(ran, "q");
}

TEST_F(DialogsControllerTest, AnOpenerThatQueuesItselfDuringARunWaitsAFrame) {
  // The opener adds another one while the queue is being run, and gives false so that the run
  // would go on to it.
  Dialogs().AddToQueue({&game, [this] {
                          ran += 'r';
                          Dialogs().AddToQueue(Opener('s', true));
                          return false;
                        }});
  Dialogs().InvokeNextFromQueue({});
  EXPECT_EQ(ran, "r");
  // The new entry is held back until the next frame. If it joined at once, an opener that keeps
  // queuing itself would never let the run end.
  EXPECT_TRUE(Dialogs().Queue().empty());
  game.Step();
  EXPECT_EQ(Dialogs().Queue().size(), 1u);
}

TEST_F(DialogsControllerTest, TheLastDialogToLeaveReportsItsHideBeforeAllAreGone) {
  std::string events;
  Dialogs().OnHideDialog.Add({&game, [&](TypeDialog type) { events += "hide " + EnumName(type) + ";"; }});
  Dialogs().OnHideAllDialogs.Add({&game, [&](TypeDialog type) { events += "all " + EnumName(type) + ";"; }});
  OpenAndWait();
  game.Tap("NewVersion/CloseButton");
  // Both events come inside the tap, the dialog's own first, so listeners to the second can rely
  // on the first having been handled.
  EXPECT_EQ(events, "hide NewVersion;all NewVersion;");
  game.Wait(0.5);
  EXPECT_FALSE(game.IsVisible("DialogFade"));
}

TEST_F(DialogsControllerTest, MoreGamesOpensOnEveryThirdAttemptAndCountsAcrossRuns) {
  for (int attempt = 1; attempt <= 2; ++attempt) {
    // Refused attempts are counted as well, and the count is what makes the third one open.
    EXPECT_FALSE(Dialogs().TryOpenMoreGamesDialog(TypeDialog::None, true, 0)) << attempt;
  }
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  EXPECT_TRUE(Dialogs().TryOpenMoreGamesDialog(TypeDialog::None, true, 0));
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::MoreGames));

  // With a dialog open, the attempt waits uncounted.
  EXPECT_FALSE(Dialogs().TryOpenMoreGamesDialog(TypeDialog::None, true, 0));
  EXPECT_EQ(Dialogs().Queue().size(), 1u);
  // The queued attempt has not raised the count, so it will be counted only when it is made again.
  // The count is stored with the player and outlives a restart.
  EXPECT_EQ(Player().GetFlagInt("show_more_games_attempts"), 3);
  game.Relaunch();
  EXPECT_EQ(Player().GetFlagInt("show_more_games_attempts"), 3);
}

TEST_F(DialogsControllerTest, ClicksDuringAnIgnoreTimeAreLostAndItsEndIsReportedOnce) {
  const Ref<Dialog> dialog = OpenAndWait();
  dialog->SetIgnoreTime(1.2f);
  dialog->SetIgnoreTime(0.5f);
  // A new time replaces the remaining one only when it is longer: 0.5 and -1 leave 1.2 as it is,
  // while 2 extends it.
  EXPECT_FLOAT_EQ(dialog->IgnoreTimeLeft(), 1.2f);
  dialog->SetIgnoreTime(-1);
  EXPECT_FLOAT_EQ(dialog->IgnoreTimeLeft(), 1.2f);
  dialog->SetIgnoreTime(2);
  dialog->AddOnIgnoreTimeIsUp(Note("up;"));

  game.Tap("NewVersion/CloseButton");
  game.Wait(2);
  EXPECT_EQ(ran, "up;");
  // The tap fell into the ignored time and must be dropped, not kept and carried out when the time
  // is up.
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::NewVersion));
  game.Wait(1);
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::NewVersion));
  dialog->SetIgnoreTime(0.1f);
  game.Wait(0.5);
  // The callback went with the first end, so a second ignore time passes without a report.
  EXPECT_EQ(ran, "up;");

  game.Tap("NewVersion/CloseButton");
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::NewVersion));
}

TEST_F(DialogsControllerTest, NothingBehindADialogTakesATap) {
  // The place is noted before the dialog opens, and the taps go to that point rather than to the
  // button by name, so whatever lies on top receives them.
  const Vec2 options = game.Get("OptionsButton")->WorldPosition();
  Dialogs().OpenDialog(TypeDialog::NewVersion);
  // The waits add up, so the taps come about 0, 1.2 and 3.2 s after opening. The first one lands
  // before the dialog has begun to come in.
  for (const double seconds : {0.0, 0.2, 1.0}) {
    game.Wait(seconds);
    game.Tap(options);
    game.Wait(1);
    EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::Options)) << seconds;
  }
  game.Tap("NewVersion/CloseButton");
  game.Wait(1);
  game.Tap(options);
  // The same point works again once the dialog has gone, which shows that it was the dialog that
  // held the earlier taps back.
  EXPECT_NO_THROW(support::WaitForDialog(game, TypeDialog::Options));
}

}  // namespace
}  // namespace game::ui
