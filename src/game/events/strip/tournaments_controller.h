#pragma once

#include "game/prelude.h"

namespace game::orders {
class EventItem;
class TaskData;
class TaskItem;
}  // namespace game::orders

namespace game::tournaments {
class Tournament;
}

namespace game::events::strip {

class ArchersTournamentItem;
class JumpingContestTournamentItem;
class KnightTournamentItem;

// Keeps the tournaments' buttons on the strip, opens the dialogs that the tournaments owe the player, and carries the
// jumping contest's orders between it and the strip. A button is made once, and then only hidden and shown.
class TournamentsController : public Object {
 public:
  void Init();
  void OnReadyForInteraction();

  // Each gives true when it opened a dialog.
  bool CheckNeedOpenKnightsTournamentDialog(float delay);
  bool CheckNeedOpenArchersTournamentDialog(float delay);
  bool CheckNeedOpenJumpingContestTournamentDialog(float delay);

  static void OpenKnightsTournamentStateDialog(float delay);
  static void OpenKnightsTournamentLoseStageDialog(float delay);
  static void OpenArchersTournamentStateDialog(float delay);
  // The running duel, or its result.
  static void OpenArchersTournamentDialog(float delay);
  static void OpenArchersTournamentEndDialog(float delay);
  static void OpenJumpingContestTournamentStateDialog(float delay);
  static void OpenJumpingContestTournamentDialog(float delay);
  static void OpenJumpingContestTournamentEndDialog(float delay);

  // The contest's order has been delivered; and, a moment later, its items have arrived.
  void OnTaskJumpingContestTournamentComplete(const std::shared_ptr<orders::TaskData>& taskData);
  void OnStartJumpingContestTournamentTaskComplete(Ref<orders::TaskItem> taskItem);

 private:
  using Check = bool (TournamentsController::*)(float);

  void UpdateStateKnightTournamentItem(bool smoothly);
  void UpdateStateArchersTournamentItem(bool smoothly);
  void UpdateStateJumpingContestTournamentItem(bool smoothly);
  void UpdateStates(bool smoothly);
  void OnOnChangeStateJumpingContestTournament();
  void CheckOnRequest(tournaments::Tournament& tournament, Check check);
  bool QueueIfBusy(Check check, std::string_view marker);

  Ref<KnightTournamentItem> _knightTournamentItem;
  Ref<ArchersTournamentItem> _archersTournamentItem;
  Ref<JumpingContestTournamentItem> _jumpingContestTournamentItem;
};

}  // namespace game::events::strip
