#pragma once

#include "game/orders/generation/i_task_world.h"

namespace game::orders {

class TasksController;

// The running game as the order generator sees it: the controller's orders, the main board, the academy and the jumping
// contest.
class StripTaskWorld : public ITaskWorld {
 public:
  explicit StripTaskWorld(Ref<TasksController> controller) : _controller(controller) {}

  TaskList GetAllTasks() const override;
  void ShowNewTask(std::shared_ptr<TaskData> task, bool needShow, bool smoothly) override;

  board::ItemSettingsList GetObtainableItems() const override;
  std::vector<LooseChip> GetLooseChips() const override;
  int GetMaxLiveTime(Ref<board::ItemSettings> settings) const override;
  float GetBoardFullness() const override;

  std::shared_ptr<TaskData> GetActivityTask(TypeTask kind) const override;
  std::string GetActivityPerson(TypeTask kind) const override;
  void SetActivityPerson(TypeTask kind, const std::string& personName) override;

 private:
  Ref<TasksController> _controller;
};

}  // namespace game::orders
