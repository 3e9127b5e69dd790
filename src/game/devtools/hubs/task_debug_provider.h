#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace game::board {
class ItemSettings;
}
namespace game::orders {
class TaskData;
class TaskItem;
}  // namespace game::orders

namespace game::devtools {

// A hub for a tool that tries out the order generator. Its stress test speeds the game up, has an order removed and new
// ones made again and again, and stops at the first strip that breaks a rule. The tool subscribes to the events, fills
// the lists, and calls `Update` every frame; the game does none of that.
class TaskDebugProvider {
 public:
  using Items = std::vector<Ref<board::ItemSettings>>;

  static TaskDebugProvider& Instance();

  // The console has changed.
  Event<> OnRepaint;
  Event<> OnRemoveAllTasks;
  Event<> OnRemoveLastTask;
  Event<> OnRemoveRandomTask;
  Event<> OnCreateTasks;
  Event<const Items&> OnCreateTask;

  void RemoveAllTasks() { OnRemoveAllTasks.Raise(); }
  void RemoveLastTask() { OnRemoveLastTask.Raise(); }
  void RemoveRandomTask() { OnRemoveRandomTask.Raise(); }
  void CreateTasks() { OnCreateTasks.Raise(); }
  void CreateTask(const Items& items) { OnCreateTask.Raise(items); }

  std::vector<int>& GetPoolDifficultyTask() { return _poolDifficultyTask; }
  std::vector<std::shared_ptr<orders::TaskData>>& GetPoolTask() { return _poolTask; }
  // The orders that the checks look at.
  std::vector<Ref<orders::TaskItem>>& GetCreatedTask() { return _createdTask; }

  // ---- The stress test

  // The steps that are left; a finished test leaves none.
  int GetCountTest() const { return _countTest; }
  void SetCountTest(int count) { _countTest = count; }
  void DecrementTestCount() { _countTest = std::max(_countTest - 1, 0); }
  // The time scale.
  int GetSpeedTesting() const { return _speedTesting; }
  void SetSpeedTesting(int speed) { _speedTesting = speed; }
  // Seconds of game time between steps.
  int GetDelayForTesting() const { return _delayForTesting; }
  void SetDelayTesting(int delay) { _delayForTesting = delay; }

  bool CheckTestingNow() const { return _testingNow; }
  void StartTest();
  void StopTest();
  void Update();

  const std::vector<std::string>& GetTestConsole() const { return _testConsole; }
  void AddTestConsole(std::string line);
  void ClearTestConsole();

  // Each writes a line for every breach, and stops the test.
  void CheckDuplicateTask();
  void CheckDuplicateItemsInTask();
  void CheckDuplicatePerson();
  void CheckHaveOfMoreTwoIdenticalItems();
  void CheckExcessItemsOneGroup();

 private:
  void Fail(const std::string& line, int times = 1);

  std::vector<int> _poolDifficultyTask;
  std::vector<std::shared_ptr<orders::TaskData>> _poolTask;
  std::vector<Ref<orders::TaskItem>> _createdTask;
  bool _testingNow = false;
  int _speedTesting = 100;
  int _countTest = 200;
  int _delayForTesting = 1;
  float _leftDelayForTesting = 0;
  std::vector<std::string> _testConsole;
};

}  // namespace game::devtools
