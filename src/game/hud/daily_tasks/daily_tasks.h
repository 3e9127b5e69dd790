#pragma once

#include "game/prelude.h"

namespace game::profile {
class RewardSettings;
}

namespace game::hud {

// One star target of the day.
struct TaskData {
  static void Describe(Fields<TaskData>& fields);

  // A claimed task is saved twice, so after a load only its values tell that the two records are one task.
  bool IsEquals(const TaskData& other) const {
    return id == other.id && nameTask == other.nameTask && countStar == other.countStar;
  }

  int id = 0;
  // The name of its settings.
  std::string nameTask;
  int countStar = 0;
  bool isAdditional = false;
};

using TaskList = std::vector<std::shared_ptr<TaskData>>;

// The day's star targets, saved in the profile. Every star earned counts towards all of them at once. When they and the
// final reward have been claimed, an additional set repeats for as long as the day lasts. What was reached stays
// claimable after the day has ended, and the next day begins only once it has been claimed.
class DailyTasks : public Object {
 public:
  static void Describe(Fields<DailyTasks>& fields);

  bool isAvailable = false;
  bool isGenerated = false;
  bool isAdditionalMode = false;
  // The seconds left of the day.
  double time = 0;
  // Since the present set, main or additional, was made.
  int countCollectedStars = 0;
  TaskList tasks;
  TaskList receivedTasks;
  std::string finalRewardName;
  bool finalRewardReceived = false;
  // The player has not yet seen this day's tasks.
  bool needForceOpenDialog = false;

  Event<> OnCollectedStars;
  Event<> OnReceiveTask;
  Event<> OnChangeGenerated;
  Event<> OnTimeIsUp;

  void Init();
  void UpdateTime(double deltaTime, bool afterLoading, bool afterFocus);

  // Keeps the set while something is left of it; otherwise adds the additional set or starts a new day.
  void TryNeedRegenerate();
  void TryGenerate();
  void TryAdditionalGenerate();
  void SetGenerated(bool value);

  TaskList GetTasks(bool skipNotReady, bool skipReceived) const;
  bool IsHaveTasks(bool skipNotReady, bool skipReceived) const { return !GetTasks(skipNotReady, skipReceived).empty(); }
  // The first that is not claimed. Ask only while there is one.
  std::shared_ptr<TaskData> GetCurrentTask() const;
  bool IsReceiveTask(const TaskData& task) const;
  bool CheckAvailableToReceive(const TaskData& task) const { return IsReached(task) && !IsReceiveTask(task); }
  // As soon as every target is reached, claimed or not.
  bool CheckAvailableToReceiveFinalReward() const;
  // Something waits to be claimed.
  bool CheckAreNotChoppedRewards() const { return CheckAvailableToReceiveFinalReward() || IsHaveTasks(true, true); }
  // None, with an assertion, when the saved name is of no settings.
  Ref<profile::RewardSettings> LoadFinalReward() const;

  // These only record the claim: the caller checks and pays, and then calls `TryNeedRegenerate`.
  void ReceiveTask(std::shared_ptr<TaskData> task);
  void ReceiveFinalReward() { finalRewardReceived = true; }

 private:
  static constexpr int _availableAfterUserLevel = 109;
  static constexpr double _activeTime = 86400;

  bool IsReached(const TaskData& task) const { return countCollectedStars >= task.countStar; }
  void TryMakeAvailable();
  void AppendTasks(bool isAdditional);
  void CountStars(int count);
};

}  // namespace game::hud
