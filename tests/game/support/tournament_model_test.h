/*
 * Starts a game at level 301 and gives the tests shortcuts that drive the tournaments through
 * their models. A test joins a tournament first, then completes orders or contest stages, and may
 * quit, let time pass and launch again to see what was kept.
 */
#pragma once

#include "game/profile/internet_user_data.h"
#include "game/profile/user.h"
#include "game/support/game_test.h"
#include "game/tournaments/tournaments_controller.h"

namespace game::tournaments {

// A player who is old enough for the tournaments. The game stays on the castle screen, where they open no dialogs.
class TournamentModelTest : public support::GameTest {
 protected:
  static constexpr double kHour = 3600;

  void SetUp() override {
    Start({.level = 301,
           .board = {{{"toolbox/04_toolbox", 0, 0}, {"basket/04_basket", 1, 0}, {"windmill/03_windmill", 2, 0}}}});
    Player().InternetUserData().SetWasEditProfile(true);
  }

  // Activation comes before the start. A start that reports an error fails the test.
  static void Join(Tournament& tournament) {
    tournament.TryToActivateTournament();
    tournament.StartActiveMode({}, [](const ErrorInfo& error) { ADD_FAILURE() << error.message; });
  }
  static void CompleteOrder(int stars) { TournamentsController::Instance()->OnCompleteTask(stars); }
  static void ClearContestStage() { JumpingContest().OnStartTaskComplete(JumpingContest().GetCurrentTaskData()); }

  // Time passes while the game is closed, so only what was saved can account for it.
  void ComeBackAfter(double seconds) {
    game.Quit();
    game.PassTime(seconds);
    game.Launch();
  }
  size_t Reported(const std::string& name) { return game.Platform().analytics.Events(name).size(); }
};

}  // namespace game::tournaments
