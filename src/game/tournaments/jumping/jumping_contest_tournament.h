#pragma once

#include "game/prelude.h"

namespace game::orders {
class TaskData;
}

namespace game::tournaments {

NAMED_ENUM(JumpingContestTournamentState, Disabled, Enable, Active);

// A run of timed orders, each a stage of the contest.
// Placeholder: answers as when nothing is running.
class JumpingContestTournament : public Object {
 public:
  std::shared_ptr<orders::TaskData> GetCurrentTaskData() const { return nullptr; }

  JumpingContestTournamentState jumpingContestTournamentState = JumpingContestTournamentState::Disabled;
  std::string currentPersonName;
  double remainingTimeToTasks = 0;

  bool IsAvailable() const { return false; }
  bool IsActiveTournament() const { return false; }
  void TryToActivateTournament() {}
  int GetStage(bool /*isCurrent*/) const { return 0; }
  int GetMaxStage() const { return 0; }
};

}  // namespace game::tournaments
