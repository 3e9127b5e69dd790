/*
 * Checks the dialogs around a tournament and the order in which they come, mostly with one set of
 * tests run for three tournaments. A parameter names the model, the strip button and the dialogs,
 * so the test bodies hold nothing specific to one tournament. The usual path activates the model,
 * opens the board, waits for the offer and goes on from its buttons. A separate fixture covers two
 * tournaments that compete for the dialog queue.
 */
#include "engine/core/fields.h"
#include "game/events/strip/tournament_items.h"
#include "game/events/strip/tournaments_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/support/board.h"
#include "game/support/tournament_model_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

// The way into and out of a tournament: its strip button, its state and about dialogs, and what a relaunch keeps.
namespace game::tournaments {
namespace {

using ui::TypeDialog;

// The model is reached through a function, not a reference, because the parameter values are made
// before a test has started its game.
struct Kind {
  const char* name;
  Tournament& (*model)();
  const char* button;
  TypeDialog state;
  TypeDialog main;
  TypeDialog about;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName turns its output into the
// test's name. A name must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* out) {
  *out << kind.name;
}

class TournamentNotices : public TournamentModelTest, public testing::WithParamInterface<Kind> {
 protected:
  Tournament& Model() { return GetParam().model(); }

  // The search gives null while the dialog is not there yet, and a dialog that is still coming in
  // does not count, so that a tap made afterwards meets a shown one.
  void WaitForDialog(TypeDialog type) {
    game.WaitUntil([&] {
      const Ref<ui::Dialog> dialog = Dialogs().SearchDialogByType(type);
      return dialog && dialog->StateDialog() == ui::StateDialog::Shown;
    });
  }
  // Activates the model directly, then opens the board, where the offer comes up by itself.
  void Offer() {
    Model().TryToActivateTournament();
    support::Board::Open(game);
    WaitForDialog(GetParam().state);
  }
  void Close(const std::string& button) {
    game.Tap(button);
    game.Wait(3);
    EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  }
  // The document without what the passing of time changes.
  static std::string Progress() {
    Value saved = ToValue(TournamentsController::Instance()->localTournaments);
    for (Value& tournament : saved.Items()) {
      // Two of these texts are compared for equality around a relaunch, so a saved field that
      // changes with time alone has to be listed here.
      for (const char* clock : {"remainingTime", "stageTime", "remainingTimeToTasks", "currentPersonName"})
        tournament.Erase(clock);
    }
    return saved.ToJson();
  }
};

TEST_P(TournamentNotices, WithoutANetworkTheJoinFailsAndTheRetryWorks) {
  Offer();
  game.Platform().host.networkReachable = false;
  game.Tap("ContinueButton");
  WaitForDialog(TypeDialog::TournamentConnectError);

  game.Platform().host.networkReachable = true;
  // The retry leads back to the offer and does not join by itself, so ContinueButton is needed a
  // second time.
  game.Tap("TryButton");
  WaitForDialog(GetParam().state);
  game.Tap("ContinueButton");
  WaitForDialog(GetParam().main);
  // The main dialog must be the only active one, with neither the offer nor the error left beneath
  // it.
  EXPECT_EQ(Dialogs().GetCountActiveDialogs(), 1);
}

TEST_P(TournamentNotices, TheFirstJoinAsksForANameFirst) {
  Player().InternetUserData().SetWasEditProfile(false);
  Offer();
  game.Tap("ContinueButton");
  WaitForDialog(TypeDialog::EditUser);
  // Closing the name dialog without entering a name still lets the join go on.
  game.Tap("CloseButton");
  WaitForDialog(GetParam().main);
  EXPECT_EQ(Dialogs().GetCountActiveDialogs(), 1);
}

TEST_P(TournamentNotices, IsOfferedOnceStaysOnTheStripAndEndsWithItsTime) {
  Offer();
  Close("CloseButton");
  game.Tap(std::string(GetParam().button) + "(Clone)/Button");
  WaitForDialog(GetParam().state);
  Close("CloseButton");

  game.PassTime(100 * kHour);
  WaitForDialog(GetParam().state);
  Close("ContinueButton");
  EXPECT_FALSE(Model().IsActiveTournament());
  // The strip item outlives its tournament and is only hidden; at(0) would throw if it were gone.
  EXPECT_FALSE(game.FindAll<events::strip::TournamentItem>().at(0)->IsShown());
}

TEST_P(TournamentNotices, ARelaunchComesBackToTheSameStateWithTheTimeAwayApplied) {
  // Runs once for an offer not yet joined and once after joining with 20 points. With 1000 seconds
  // left before 60 away, anything from 930 to 950 is accepted, which leaves room for the time the
  // relaunch takes.
  const auto expectKept = [&] {
    const std::string before = Progress();
    const double time = Model().remainingTime;
    ComeBackAfter(60);
    EXPECT_EQ(Progress(), before);
    EXPECT_NEAR(Model().remainingTime, time - 60, 10);
  };
  Model().TryToActivateTournament();
  expectKept();
  Join(Model());
  CompleteOrder(20);
  expectKept();
  EXPECT_THAT(TournamentsController::Instance()->GetSaveForCloud().json, testing::HasSubstr(R"("isReal":true)"));
}

TEST_P(TournamentNotices, TheAboutDialogClosesOnAnyTap) {
  Dialogs().OpenDialog(GetParam().about);
  game.Wait(2);
  game.Tap(Vec2(0, 0));
  game.Wait(1);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
}

using TournamentQueue = TournamentModelTest;

// A race that owes nothing must not take the turn of the duel's notice when the queue runs after a knights dialog.
TEST_F(TournamentQueue, ARaceThatOpensNothingLetsTheNextOwedDialogOpen) {
  Join(KnightsRace());
  // With this cleared the race owes no dialog, yet its opener still takes a place in the queue
  // behind the about dialog.
  KnightsRace().SetNeedForceOpenDialog(false);
  support::Board::Open(game);
  Dialogs().OpenDialog(TypeDialog::KnightsTournamentAbout);
  game.Wait(2);
  EXPECT_FALSE(Strip().TournamentsController()->CheckNeedOpenKnightsTournamentDialog(0)) << "it only waits its turn";
  ArchersDuel().TryToActivateTournament();
  game.Wait(1);
  ASSERT_EQ(Dialogs().GetCountDialogs(), 3) << "the about dialog and two openers";

  game.Tap(Vec2(0, 0));
  game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::ArchersTournamentState); });
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::KnightsTournament));
}

// The lambdas capture nothing, so they convert to the plain function pointer in Kind. Test names
// end in the kind's name, as in Each/TournamentNotices.TheAboutDialogClosesOnAnyTap/Knights.
INSTANTIATE_TEST_SUITE_P(Each, TournamentNotices,
                         testing::Values(Kind{"Knights", []() -> Tournament& { return KnightsRace(); },
                                              "KnightTournamentItem", TypeDialog::KnightsTournamentState,
                                              TypeDialog::KnightsTournament, TypeDialog::KnightsTournamentAbout},
                                         Kind{"Archers", []() -> Tournament& { return ArchersDuel(); },
                                              "ArchersTournamentItem", TypeDialog::ArchersTournamentState,
                                              TypeDialog::ArchersTournament, TypeDialog::ArchersTournamentAbout},
                                         Kind{"Contest", []() -> Tournament& { return JumpingContest(); },
                                              "JumpingContestTournamentItem", TypeDialog::JumpingContestTournamentState,
                                              TypeDialog::JumpingContestTournament,
                                              TypeDialog::JumpingContestTournamentAbout}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game::tournaments
