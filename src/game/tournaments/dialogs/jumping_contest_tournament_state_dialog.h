#pragma once

#include "game/tournaments/dialogs/tournament_state_dialog.h"

namespace game::tournaments {

// Offers a run of the jumping contest, with a word on how the last one went, or closes the contest.
class JumpingContestTournamentStateDialog : public TournamentStateDialog {
 public:
  void InitStartState();
  void InitLoseState();
  void InitWinState();
  void InitEndState();

 private:
  enum class State { Start, End, Lose, Win };

  void Tick() override;
  Tournament& Model() const override;
  const Route& GetRoute() const override;
  bool IsInvitation() const override { return _stateDialog != State::End; }
  void OnClickContinueButton() override;

  void InitState(State state, int description);

  State _stateDialog = State::Start;
};

}  // namespace game::tournaments
