/*
 * Makes a scripted order and keeps it from coming twice. IsAvailable looks at the profile,
 * GetTaskData builds the order, and OnCreate sets the flag that turns IsAvailable false. Building
 * alone marks nothing, so OnCreate has to be called as a separate step.
 */
#include "game/orders/data/special_task_settings.h"

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "game/orders/data/task_data.h"
#include "game/profile/user.h"

namespace game::orders {

REGISTER_CLASS(SpecialTaskSettings);

void SpecialTaskSettings::Describe(Fields<SpecialTaskSettings>& fields) {
  fields.Required("_taskName", &SpecialTaskSettings::_taskName);
  fields.Optional("_availableAfterUserLevel", &SpecialTaskSettings::_availableAfterUserLevel);
  fields.Optional("_rewards", &SpecialTaskSettings::_rewards);
  fields.Optional("_creationNewTasksIsBlocked", &SpecialTaskSettings::_creationNewTasksIsBlocked);
  fields.Required("_personSettings", &SpecialTaskSettings::_personSettings);
  fields.Required("_itemSettings", &SpecialTaskSettings::_itemSettings);
}

// The one lowered name serves as the flag in IsAvailable and OnCreate and as the settings name
// stored in the order, so all three agree.
void SpecialTaskSettings::WhenLoaded() {
  _taskName = AsciiLower(_taskName);
}

// The level itself counts: with a setting of 5, a player at level 5 qualifies.
bool SpecialTaskSettings::IsAvailable() const {
  return !Player().IsHaveFlag(_taskName) && Player().userLevel >= _availableAfterUserLevel;
}

std::shared_ptr<TaskData> SpecialTaskSettings::GetTaskData() const {
  auto task = std::make_shared<TaskData>();
  task->SetTypeTasks(TypeTask::Special);
  task->SetPersonName(_personSettings->GetPersonName());
  task->SetCreationNewTasksIsBlocked(_creationNewTasksIsBlocked);
  // The rewards are not copied into the order here; this name records which settings it came from.
  task->SetNameSettingsTask(_taskName);
  task->AddSubTasks(_itemSettings);
  return task;
}

void SpecialTaskSettings::OnCreate() const {
  Player().SetFlag(_taskName);
}

}  // namespace game::orders
