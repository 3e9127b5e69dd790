#pragma once

#include <string_view>

namespace game::side_events {

// The sprites by which the dialog tells a completed order from the one in play and from those to come.
struct AcademyTaskLook {
  static constexpr AcademyTaskLook Of(int countCompleted, int taskId) {
    if (taskId <= countCompleted) {
      return {"academy_substrate_ready", "academy_substrate_part_ready", "academy_task_item_ready"};
    }
    if (taskId == countCompleted + 1) return {"tasks_substarte", "academy_substrate_part", "academy_task_item"};
    return {"academy_substrate_locked", "academy_substrate_part_locked", "academy_task_item_locked"};
  }

  std::string_view substrate;
  std::string_view pointer;
  std::string_view item;
};

}  // namespace game::side_events
