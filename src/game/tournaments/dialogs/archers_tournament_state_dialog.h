/*
 * Gives the shared tournament dialog two faces, an offer and an ending. One of the two `Init`
 * calls picks the face, and the tick, the continue button and the invitation check follow it.
 */
#pragma once

#include "game/tournaments/dialogs/tournament_state_dialog.h"

namespace game::tournaments {

// Offers the next archers duel, or closes the ladder.
class ArchersTournamentStateDialog : public TournamentStateDialog {
 public:
  void InitStartState();
  void InitEndState();

 private:
  enum class State { Start, End };

  void Tick() override;
  Tournament& Model() const override;
  const Route& GetRoute() const override;
  bool IsInvitation() const override { return _stateDialog == State::Start; }
  void OnClickContinueButton() override;
  void WhenJoinFailed() override;

  State _stateDialog = State::Start;
};

}  // namespace game::tournaments
