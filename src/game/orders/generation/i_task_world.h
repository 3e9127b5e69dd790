#pragma once

#include "game/orders/data/task_data.h"

namespace game::orders {

// All that the order generator sees of the strip, the main board and the running activities.
class ITaskWorld {
 public:
  struct LooseChip {
    Ref<board::ItemSettings> settings;
    // The number of orders that have come since it appeared.
    int liveTime = 0;
  };

  virtual ~ITaskWorld() = default;

  // Every order on the strip, of any kind and in any state.
  virtual TaskList GetAllTasks() const = 0;
  virtual void ShowNewTask(std::shared_ptr<TaskData> task, bool needShow, bool smoothly) = 0;

  // What the player's generators lead to.
  virtual board::ItemSettingsList GetObtainableItems() const = 0;
  // The chips that can be dragged, in board order.
  virtual std::vector<LooseChip> GetLooseChips() const = 0;
  virtual int GetMaxLiveTime(Ref<board::ItemSettings> settings) const = 0;
  virtual float GetBoardFullness() const = 0;

  // For the academy and the jumping contest: the order that the activity wants on the strip now, if any, and who has
  // been asking for its orders.
  virtual std::shared_ptr<TaskData> GetActivityTask(TypeTask kind) const = 0;
  virtual std::string GetActivityPerson(TypeTask kind) const = 0;
  virtual void SetActivityPerson(TypeTask kind, const std::string& personName) = 0;
};

}  // namespace game::orders
