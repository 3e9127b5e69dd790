#pragma once

#include "game/prelude.h"

namespace game::orders {
class TaskData;
class TaskItem;
}  // namespace game::orders

namespace game::events::strip {

// Placeholder: answers as when nothing is running.
class TournamentsController : public Object {
 public:
  void Init() {}
  void OnReadyForInteraction() {}
  void OnTaskJumpingContestTournamentComplete(const std::shared_ptr<orders::TaskData>& /*taskData*/) {}
  void OnStartJumpingContestTournamentTaskComplete(Ref<orders::TaskItem> /*taskItem*/) {}
};

}  // namespace game::events::strip
