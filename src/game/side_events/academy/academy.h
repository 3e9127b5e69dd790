#pragma once

#include "game/prelude.h"

namespace game::orders {
class TaskData;
}

namespace game::side_events {

// A timed series of special orders. Saved in the profile.
// Placeholder: answers as when nothing is running.
class Academy : public Object {
 public:
  static void Describe(Fields<Academy>&) {}

  NAMED_MEMBER_ENUM(TypeState, Disable, Active, Finished);

  TypeState typeState = TypeState::Disable;
  std::string currentPersonName;

  bool CheckHaveAvailableTask() const { return false; }
  std::shared_ptr<orders::TaskData> GetCurrentTaskData() const { return nullptr; }
  void UpdateTime(double /*deltaTime*/, bool /*afterLoadGame*/, bool /*afterFocus*/) {}

  double time = 0;
  int currentTaskIndex = 0;
  bool needOpenForceDialog = false;
  Event<> OnUpdateState;
  Event<> OnTimeIsUp;

  void Init() {}
  bool IsAvailable() const { return false; }
  bool IsActive() const { return false; }
  void ActiveMode() {}
  int GetCountTasks() const { return 0; }
  int GetCountAvailableRewards(bool /*byCurrent*/) const { return 0; }
  bool CheckNeedOpenEndDialog() const { return false; }
  void IncrementTaskIndex(bool /*byCurrent*/) {}
};

}  // namespace game::side_events
