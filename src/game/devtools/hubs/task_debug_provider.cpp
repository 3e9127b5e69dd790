/*
 * Runs a stress test of order generation, in which each step asks for one order to be removed and
 * new ones made, and then looks for repeats among the created orders. The requests are events, so
 * the subscribers must have the list up to date by the time those return, because the checks read
 * it straight away. A breach goes to the test console and ends the test through `Fail`.
 */
#include "game/devtools/hubs/task_debug_provider.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/board/items/item.h"
#include "game/orders/data/task_data.h"
#include "game/orders/views/sub_task_item.h"
#include "game/orders/views/task_item.h"

namespace game::devtools {
namespace {

using orders::SubTaskItem;
using orders::TaskItem;

// Counted over all created orders together; the third request for the same item or group is a
// breach.
constexpr int kMostRepeats = 2;

// Both orders of a pair count.
template <class T>
int CountPairs(const std::vector<T>& list, auto areAlike) {
  int count = 0;
  for (const T& first : list) {
    // Addresses are compared to keep an element from pairing with itself, while equal elements
    // still count. Three alike give 3 * 2 = 6.
    for (const T& second : list) count += &first != &second && areAlike(first, second);
  }
  return count;
}

OrderedMap<std::string, int> CountRequests(const std::vector<Ref<TaskItem>>& tasks, auto nameOf) {
  OrderedMap<std::string, int> counts;
  for (const Ref<TaskItem>& task : tasks) {
    for (const Ref<SubTaskItem>& request : task->GetSubTaskItems()) ++counts[nameOf(*request)];
  }
  return counts;
}

}  // namespace

TaskDebugProvider& TaskDebugProvider::Instance() {
  return PerRun<TaskDebugProvider>();
}

void TaskDebugProvider::StartTest() {
  // The number of steps left is not reset. After a test that ran out, `SetCountTest` has to come
  // first, or the next `Update` stops it at once.
  Time::SetScale(static_cast<float>(_speedTesting));
  _testingNow = true;
  ClearTestConsole();
}

void TaskDebugProvider::StopTest() {
  Time::SetScale(1);
  _testingNow = false;
}

void TaskDebugProvider::Update() {
  if (!_testingNow) return;
  if (_countTest <= 0) return StopTest();
  // Game time, so at a scale of 100 a delay of 1 passes in about a hundredth of a real second.
  _leftDelayForTesting -= Time::Delta();
  if (_leftDelayForTesting > 0) return;

  RemoveRandomTask();
  CreateTasks();
  DecrementTestCount();
  // A failed check does not skip the others, so one step reports every kind of breach that it
  // finds.
  CheckDuplicateTask();
  CheckDuplicateItemsInTask();
  CheckDuplicatePerson();
  CheckHaveOfMoreTwoIdenticalItems();
  CheckExcessItemsOneGroup();
  _leftDelayForTesting = static_cast<float>(_delayForTesting);
}

void TaskDebugProvider::AddTestConsole(std::string line) {
  _testConsole.push_back(std::move(line));
  OnRepaint.Raise();
}

void TaskDebugProvider::ClearTestConsole() {
  _testConsole.clear();
  OnRepaint.Raise();
}

void TaskDebugProvider::Fail(const std::string& line, int times) {
  // With no pairs found the loop does not run and the test goes on. Stopping again for each
  // further line changes nothing.
  for (int time = 0; time < times; ++time) {
    AddTestConsole(line);
    StopTest();
  }
}

void TaskDebugProvider::CheckDuplicateTask() {
  const auto areAlike = [](Ref<TaskItem> a, Ref<TaskItem> b) {
    return a->TaskData()->IsEqualsSubTasks(*b->TaskData());
  };
  Fail("Task duplicate", CountPairs(_createdTask, areAlike));
}

void TaskDebugProvider::CheckDuplicateItemsInTask() {
  const auto areAlike = [](const auto& a, const auto& b) { return a->IsEquals(*b); };
  for (const Ref<TaskItem>& task : _createdTask) {
    Fail("Item duplicate", CountPairs(task->TaskData()->GetSubTasks(), areAlike));
  }
}

void TaskDebugProvider::CheckDuplicatePerson() {
  const auto areAlike = [](Ref<TaskItem> a, Ref<TaskItem> b) {
    return a->TaskData()->GetPersonName() == b->TaskData()->GetPersonName();
  };
  Fail("Person duplicate", CountPairs(_createdTask, areAlike));
}

void TaskDebugProvider::CheckHaveOfMoreTwoIdenticalItems() {
  const auto nameOf = [](const SubTaskItem& request) { return request.Item()->GetName(); };
  for (const auto& [name, count] : CountRequests(_createdTask, nameOf)) {
    if (count > kMostRepeats) Fail(fmt::format("item {} count {}", name, count));
  }
}

void TaskDebugProvider::CheckExcessItemsOneGroup() {
  const auto groupOf = [](const SubTaskItem& request) { return request.SubTaskData()->GetGroupName(); };
  for (const auto& [group, count] : CountRequests(_createdTask, groupOf)) {
    if (count > kMostRepeats) Fail(fmt::format("[CheckExcessItemsOneGroup] group {} count {}", group, count));
  }
}

}  // namespace game::devtools
