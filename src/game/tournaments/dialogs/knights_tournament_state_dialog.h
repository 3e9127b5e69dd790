#pragma once

#include "game/tournaments/dialogs/tournament_state_dialog.h"

namespace game::ui {
class Fade;
}

namespace game::tournaments {

// Announces the knights race or its next league, a lost race, or the winning of the last league.
class KnightsTournamentStateDialog : public TournamentStateDialog {
 public:
  static void Describe(Fields<KnightsTournamentStateDialog>& fields);

  void InitStartState();
  void InitFinishState();
  // `enableFade` dims a dialog that is open behind this one.
  void InitLoseState(bool enableFade);
  void InitEndState();

  void OnChangeCanvasSize() override;

 private:
  enum class State { Start, Finish, Lose, End };

  void Tick() override;
  Tournament& Model() const override;
  const Route& GetRoute() const override;
  bool IsInvitation() const override { return _stateDialog == State::Start || _stateDialog == State::Finish; }
  void OnClickContinueButton() override;
  void WhenJoinFailed() override;

  void InitState(State state, const Wording& wording, bool enableFade);

  Ref<ui::Fade> _fade;
  State _stateDialog = State::Start;
  // It was set up while there was still time, so it ends the tournament when that runs out.
  bool _canBeClosedIfTimeRunsOut = false;
};

}  // namespace game::tournaments
