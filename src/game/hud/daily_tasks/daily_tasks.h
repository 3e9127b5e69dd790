#pragma once

#include "game/prelude.h"

namespace game::hud {

// Placeholder: answers as when nothing is running.
struct TaskData {
  std::string nameTask;
  bool isAdditional = false;
};

// The day's star targets. Saved in the profile, which counts their time down.
// Placeholder: answers as when nothing is running.
class DailyTasks : public Object {
 public:
  static void Describe(Fields<DailyTasks>&) {}

  bool isAvailable = false;
  double time = 0;

  Event<> OnTimeIsUp;

  void Init() {}
  bool CheckAreNotChoppedRewards() const { return false; }

  bool isGenerated = false;
  bool needForceOpenDialog = false;
  Event<> OnCollectedStars;
  Event<> OnReceiveTask;
  Event<> OnChangeGenerated;

  std::vector<std::shared_ptr<TaskData>> GetTasks(bool /*skipNotReady*/, bool /*skipReceived*/) const { return {}; }
  bool IsHaveTasks(bool /*skipNotReady*/, bool /*skipReceived*/) const { return false; }
  std::shared_ptr<TaskData> GetCurrentTask() const { return nullptr; }
  bool CheckAvailableToReceiveFinalReward() const { return false; }
};

}  // namespace game::hud
