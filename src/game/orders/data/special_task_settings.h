#pragma once

#include "game/orders/data/configuration_task_settings.h"
#include "game/orders/data/person_settings.h"

namespace game::orders {

class TaskData;

// The script of an order that comes once in a game, from a certain level on.
class SpecialTaskSettings : public Settings {
 public:
  static void Describe(Fields<SpecialTaskSettings>& fields);

  // In lower case. It is also the profile flag that says the order has been made.
  const std::string& GetTaskName() const { return _taskName; }
  int GetAvailableAfterUserLevel() const { return _availableAfterUserLevel; }
  const std::vector<TaskReward>& GetRewards() const { return _rewards; }

  bool IsAvailable() const;
  // A new order, as yet without a difficulty or a reward.
  std::shared_ptr<TaskData> GetTaskData() const;
  // The order has been shown, and is never to be made again.
  void OnCreate() const;

 private:
  void WhenLoaded() override;

  std::string _taskName;
  int _availableAfterUserLevel = 0;
  std::vector<TaskReward> _rewards;
  bool _creationNewTasksIsBlocked = false;
  Ref<PersonSettings> _personSettings;
  board::ItemSettingsList _itemSettings;
};

}  // namespace game::orders
