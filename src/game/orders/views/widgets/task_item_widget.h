#pragma once

#include "engine/animation/tween.h"
#include "game/ui/sorted_view.h"

namespace game::orders {

class TaskItem;

// A panel that lies over an order's bubble, and tells what the order means to a running activity.
class TaskItemWidget : public ui::SortedView {
 public:
  // An order has at most one widget of each name.
  virtual std::string_view GetNameWidget() const = 0;
  virtual void SetTaskItem(Ref<TaskItem> /*taskItem*/) {}
  virtual void UpdateState() {}
  virtual void OnCompleteTask() {}
  virtual void OnRemove() {}

  void SetSize(Vec2 size, bool smoothly, float time, float delay = 0, Action onComplete = {});

 private:
  Tween _sizeLtd;
};

}  // namespace game::orders
