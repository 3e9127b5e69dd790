/*
 * Holds an order's subtasks and rewards, and works out its pay, key and progress from them. Saving
 * nests records: each subtask and reward becomes a text, the texts are joined into one list value,
 * and that value goes into the order's own record. Loading takes the same steps backwards.
 * Progress rests on the marks set on the subtasks, which are not saved and have to be set again
 * after loading.
 */
#include "game/orders/data/task_data.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "game/orders/data/refuse.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"

namespace game::orders {

namespace {

namespace Records = shell::DictionaryExtensions;

// Between the records of a list. No name may contain it.
constexpr char kSeparator = '*';
// Academy and JumpingContest orders pay in multiples of this many stars.
constexpr int kActivityPayStep = 5;

// An empty text stands for an empty list, and is caught here so that it cannot turn into a single
// empty record.
std::vector<std::string> SplitList(const std::string& text) {
  return text.empty() ? std::vector<std::string>() : Split(text, kSeparator);
}

std::string JoinList(const std::vector<std::string>& records) {
  // The separator is a lone char with no terminating zero, so its length is given with it.
  return Join(records, {&kSeparator, 1});
}

}  // namespace

std::shared_ptr<TaskData> TaskData::Deserialize(std::string_view text) {
  const shell::Record record = Records::Deserialize(text);
  auto task = std::make_shared<TaskData>();
  // From here to the subtask list each key is required, and the first that cannot be read refuses
  // the whole order.
  if (!Records::TryGetEnumValue(record, "typeTask", task->_typeTask)) return Refuse("not parce type task");
  if (!Records::TryGetIntValue(record, "difficulty", task->_difficulty)) return Refuse("not parce difficult");
  if (!Records::TryGetStringValue(record, "personName", task->_personName)) return Refuse("not parce person name");
  if (!Records::TryGetBoolValue(record, "creationNewTasksIsBlocked", task->_creationNewTasksIsBlocked)) {
    return Refuse("not parce creationNewTasksIsBlocked flag");
  }

  std::string list;
  if (!Records::TryGetStringValue(record, "subTaskData", list)) return Refuse("not parce subtask");
  for (const std::string& piece : SplitList(list)) {
    // A subtask that cannot be read is left out after its own report, and the rest of the order is
    // kept.
    if (const auto subTask = SubTaskData::Deserialize(piece)) task->AddSubTask(subTask);
  }
  Records::TryGetStringValue(record, "rewards", list);
  for (const std::string& piece : SplitList(list)) task->AddReward(RewardData::Deserialize(piece));

  // These two may be missing: their results are ignored and the order is still returned.
  Records::TryGetStringValue(record, "flagAfterComplete", task->_flagAfterComplete);
  Records::TryGetStringValue(record, "nameSettingsTask", task->_nameSettingsTask);
  return task;
}

shell::Record TaskData::GetSerializeData() const {
  std::vector<std::string> subTasks;
  for (const auto& subTask : _subTaskData) subTasks.push_back(subTask->Serialize());
  std::vector<std::string> rewards;
  for (const RewardData& reward : _rewards) rewards.push_back(reward.Serialize());
  return {{"typeTask", EnumName(_typeTask)},
          {"difficulty", shell::ValueText::Format(_difficulty)},
          {"personName", _personName},
          {"flagAfterComplete", _flagAfterComplete},
          {"nameSettingsTask", _nameSettingsTask},
          {"creationNewTasksIsBlocked", shell::ValueText::Format(_creationNewTasksIsBlocked)},
          {"subTaskData", JoinList(subTasks)},
          {"rewards", JoinList(rewards)}};
}

std::string TaskData::Serialize() const {
  return Records::Serialize(GetSerializeData());
}

void TaskData::SetPersonName(std::string_view name) {
  _personName = AsciiLower(name);
}

void TaskData::AddSubTasks(const SubTaskList& subTasks) {
  shell::ListExtensions::Accept(_subTaskData, subTasks);
}

// Each item becomes a subtask of its own with the item's present star value, so an item listed
// twice is asked for twice.
void TaskData::AddSubTasks(const board::ItemSettingsList& items) {
  for (const Ref<board::ItemSettings>& item : items) AddSubTask(std::make_shared<SubTaskData>(item));
}

void TaskData::AddReward(const std::vector<RewardData>& rewards) {
  shell::ListExtensions::Accept(_rewards, rewards);
}

int TaskData::GetCountStar() const {
  int worth = 0;
  for (const auto& subTask : _subTaskData) worth += subTask->GetCountStar();
  // Orders of the other types pay the full sum of their subtasks.
  if (_typeTask != TypeTask::Academy && _typeTask != TypeTask::JumpingContest) return worth;
  // Half the worth, rounded to the nearest step; adding half a step first makes the whole-number
  // division round instead of cut. A worth of 37 halves to 18, becomes 20 and pays 20; 34 halves
  // to 17, becomes 19 and pays 15. A worth of 5 pays 0, since 2 plus 2 stays below one step.
  return (worth / 2 + kActivityPayStep / 2) / kActivityPayStep * kActivityPayStep;
}

// Sorting makes the key independent of the order of the subtasks: "vase" and "cup" give "cup,vase"
// either way round. Repeated names stay in, so two cups give "cup,cup".
std::string TaskData::GetKey() const {
  std::vector<std::string> names;
  for (const auto& subTask : _subTaskData) names.push_back(subTask->GetItemName());
  std::ranges::stable_sort(names);
  return Join(names, ",");
}

bool TaskData::IsEqualsSubTasks(const TaskData& other) const {
  const auto isAmongOthers = [&](const auto& own) {
    return std::ranges::any_of(other._subTaskData, [&](const auto& theirs) { return own->IsEquals(*theirs); });
  };
  return _subTaskData.size() == other._subTaskData.size() && std::ranges::all_of(_subTaskData, isAmongOthers);
}

// Filters a copy of the list, so the order keeps all its subtasks. The entries themselves are
// shared, and a change to one shows in the order too.
SubTaskList TaskData::GetCompletedSubTask() const {
  SubTaskList matched = _subTaskData;
  std::erase_if(matched, [](const auto& subTask) { return !subTask->GetAvailableToCompleted(); });
  return matched;
}

// True for an order without subtasks, in line with the full progress that GetProgressComplete
// gives it.
bool TaskData::IsAvailableToComplete() const {
  return std::ranges::all_of(_subTaskData, [](const auto& subTask) { return subTask->GetAvailableToCompleted(); });
}

float TaskData::GetProgressComplete() const {
  // An order without subtasks would otherwise divide zero by zero.
  if (_subTaskData.empty()) return 1;
  // The counts are cast before dividing, as whole numbers would give 0 until the last subtask is
  // met; 1 of 4 gives 0.25.
  return static_cast<float>(GetCompletedSubTask().size()) / static_cast<float>(_subTaskData.size());
}

}  // namespace game::orders
