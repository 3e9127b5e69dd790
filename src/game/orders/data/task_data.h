#pragma once

#include "game/orders/data/reward_data.h"
#include "game/orders/data/sub_task_data.h"

namespace game::orders {

// `Default` orders are generated and `Special` ones scripted; the other two kinds belong to their activities.
NAMED_ENUM(TypeTask, Default, Special, Academy, JumpingContest);

// One order: who asks, for what, and what it gives. The order's view and, for an activity's order, the activity share
// the record, and the view keeps the state of the completion in it.
class TaskData {
 public:
  // None, after a report, when a required key is missing or unreadable. An unreadable request is dropped alone.
  static std::shared_ptr<TaskData> Deserialize(std::string_view text);
  shell::Record GetSerializeData() const;
  std::string Serialize() const;

  // ---- What is saved

  TypeTask GetTypeTask() const { return _typeTask; }
  void SetTypeTasks(TypeTask typeTask) { _typeTask = typeTask; }
  int GetDifficulty() const { return _difficulty; }
  void SetDifficulty(int difficulty) { _difficulty = difficulty; }
  const std::string& GetPersonName() const { return _personName; }
  // Stores it in lower case.
  void SetPersonName(std::string_view name);
  // The script that a special order was made from.
  const std::string& GetNameSettingsTask() const { return _nameSettingsTask; }
  void SetNameSettingsTask(std::string name) { _nameSettingsTask = std::move(name); }
  // No orders are generated while this one is open.
  bool GetCreationNewTasksIsBlocked() const { return _creationNewTasksIsBlocked; }
  void SetCreationNewTasksIsBlocked(bool value) { _creationNewTasksIsBlocked = value; }

  const SubTaskList& GetSubTasks() const { return _subTaskData; }
  SubTaskList CloneSubTasks() const { return _subTaskData; }
  void AddSubTask(std::shared_ptr<SubTaskData> subTask) { _subTaskData.push_back(std::move(subTask)); }
  void AddSubTasks(const SubTaskList& subTasks);
  // One request for each item.
  void AddSubTasks(const board::ItemSettingsList& items);
  void ClearSubTask() { _subTaskData.clear(); }

  const std::vector<RewardData>& GetReward() const { return _rewards; }
  void AddReward(RewardData reward) { _rewards.push_back(std::move(reward)); }
  void AddReward(const std::vector<RewardData>& rewards);
  void ClearRewards() { _rewards.clear(); }

  // ---- What follows from the requests

  // The pay. An activity's order gives half of its items' worth, to the nearest five.
  int GetCountStar() const;
  // The names of the items in ascending order, joined by commas.
  std::string GetKey() const;
  // As many requests as the other has, and each of these among the other's.
  bool IsEqualsSubTasks(const TaskData& other) const;

  // The requests that the board matches, whether that is all of them, and their share.
  SubTaskList GetCompletedSubTask() const;
  bool IsAvailableToComplete() const;
  float GetProgressComplete() const;

  // ---- Its life on the strip

  bool IsOpen() const { return !_isCompleted && !_willBeRemove; }
  // Made in the creation pass that is running.
  bool GetNewTask() const { return _isNewTask; }
  void SetNewTask(bool value) { _isNewTask = value; }
  // It has become completable, and the sort has yet to see that.
  bool GetMarkedComplete() const { return _markedComplete; }
  void SetMarkedComplete(bool value) { _markedComplete = value; }
  // Its completion has started.
  bool GetCompleted() const { return _isCompleted; }
  void SetCompleted(bool value) { _isCompleted = value; }
  // Ended without taking items or paying.
  bool GetForceComplete() const { return _forceComplete; }
  void SetForceComplete(bool value) { _forceComplete = value; }
  // Finished: its view is about to be reused or removed.
  bool GetWillBeRemove() const { return _willBeRemove; }
  void SetWillBeRemove(bool value) { _willBeRemove = value; }
  // Its view is leaving.
  bool GetRemoveNow() const { return _removeNow; }
  void SetRemoveNow(bool value) { _removeNow = value; }
  // It took over a finished order's view, and sorts behind its equals until its bubble has opened.
  bool GetForceMoveLastPosition() const { return _forceMoveLastPosition; }
  void SetForceMoveLastPosition(bool value) { _forceMoveLastPosition = value; }

 private:
  TypeTask _typeTask = TypeTask::Default;
  int _difficulty = 0;
  std::string _personName;
  // Only carried through saving and loading.
  std::string _flagAfterComplete;
  std::string _nameSettingsTask;
  bool _creationNewTasksIsBlocked = false;
  bool _isCompleted = false;
  bool _willBeRemove = false;
  bool _removeNow = false;
  bool _markedComplete = false;
  bool _forceComplete = false;
  bool _forceMoveLastPosition = false;
  bool _isNewTask = false;
  SubTaskList _subTaskData;
  std::vector<RewardData> _rewards;
};

using TaskList = std::vector<std::shared_ptr<TaskData>>;

}  // namespace game::orders
