#pragma once

#include "game/orders/data/task_data.h"

namespace game::profile {
class RewardSettings;
}

namespace game::side_events {

// A timed series of special orders, asked one at a time, with a gift for every fifth. It is saved in the profile, and
// its orders in the main board's record. The scheduler starts it; its dialog pays the gifts and ends it.
//
// Where an operation takes `byCurrent`, it counts the orders completed (true) or those that the dialog has shown.
class Academy : public Object {
 public:
  NAMED_MEMBER_ENUM(TypeState, Disable, Active, Finished);

  // Gifts are numbered from 1, so this is also their count.
  static constexpr int kFinalGift = 3;

  static void Describe(Fields<Academy>& fields);
  // The count of completed orders that earns each gift.
  static std::vector<int> GetRewardPoints() { return {5, 10, 15}; }

  TypeState typeState = TypeState::Disable;
  double time = 0;
  // The count of completed orders, which is also the place of the one in play.
  int currentTaskIndex = 0;
  // Who asks for the order in play; empty until somebody is chosen.
  std::string currentPersonName;
  int lastTaskIndex = 0;
  // How many gifts have been paid.
  int indexReceivedReward = 0;
  int middleIdRewards1 = -1;
  int middleIdRewards2 = -1;
  int finalIdRewards = -1;
  bool needOpenForceDialog = false;

  Event<> OnUpdateState;
  Event<> OnTimeIsUp;

  void Init();
  bool WasInitialized() const { return _wasInitialized; }
  void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus);

  // ---- The run

  bool IsAvailable() const;
  bool IsActive() const { return typeState != TypeState::Disable; }
  // Starts nothing when no order can be made.
  void ActiveMode();
  void FinishMode();
  void DisableMode();
  // The time or the series is used up.
  bool CheckNeedOpenEndDialog() const;
  void SetNeedOpenForceDialog(bool value);

  // ---- Orders

  const orders::TaskList& GetTasks() const { return _tasks; }
  int GetCountTasks() const { return static_cast<int>(_tasks.size()); }
  bool CheckHaveAvailableTask() const { return currentTaskIndex < GetCountTasks(); }
  // None, after a report, when no order is in play.
  std::shared_ptr<orders::TaskData> GetCurrentTaskData() const;
  // The order's number, from 1; -1 for a stranger.
  int GetTaskId(const std::shared_ptr<orders::TaskData>& task) const;
  void IncrementTaskIndex(bool byCurrent);
  void SetLastTaskIndex(int index);
  int GetCountCompletedTask(bool byCurrent) const { return byCurrent ? currentTaskIndex : lastTaskIndex; }
  float GetProgress(bool byCurrent) const { return GetProgressAt(GetCountCompletedTask(byCurrent)); }
  // The share of the series that so many orders are.
  float GetProgressAt(int count) const;

  // ---- Gifts

  // The numbers of those that are earned and not paid.
  std::vector<int> GetAvailableRewardIndexForTake(bool byCurrent) const;
  int GetCountAvailableRewards(bool byCurrent) const;
  bool IsAllRewardTakes() const { return indexReceivedReward >= kFinalGift; }
  std::vector<Ref<profile::RewardSettings>> GetRewardSettingsByRewardIndex(int index) const;
  // The final gift finishes the run.
  void SetIndexReceivedReward(int index);

 private:
  void SetTypeState(TypeState state);
  void Reset();
  void LoadTasks();
  void SaveTasks() const;
  void GenerateTasks();
  void GenerateRewards();

  orders::TaskList _tasks;
  bool _wasInitialized = false;
};

}  // namespace game::side_events
