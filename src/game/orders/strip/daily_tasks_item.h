#pragma once

#include "game/orders/strip/event_item.h"

namespace engine {
class Text;
}
namespace game::hud {
class DailyTasksRewardItem;
struct TaskData;
}  // namespace game::hud
namespace game::ui {
class BlinkObject;
class Counter;
}  // namespace game::ui

namespace game::orders {

class DailyTasksController;

// The daily tasks' strip button: the time left, the reward of the next target, and a badge for the targets that are
// reached but not yet collected.
class DailyTasksItem : public EventItem {
 public:
  static void Describe(Fields<DailyTasksItem>& fields);

  using EventItem::Init;
  void Init(Ref<DailyTasksController> controller);
  Ref<engine::Button> Button() const { return _button; }

  void UpdateRewardItem(std::shared_ptr<const hud::TaskData> taskData, bool smoothly);
  void UpdateCountAvailableCompleteTasks(bool smoothly);
  void PlayBlink(float delay);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

 private:
  void Tick() override;

  Ref<engine::Button> _button;
  Ref<SceneObject> _rewardItemContainer;
  Ref<Text> _timeText;
  Ref<ui::BlinkObject> _blinkObject;
  Ref<ui::Counter> _counter;
  // The target whose reward is pictured.
  std::shared_ptr<const hud::TaskData> _currentTaskData;
  Ref<hud::DailyTasksRewardItem> _dailyTasksRewardItem;
  Ref<DailyTasksController> _dailyTasksController;
};

}  // namespace game::orders
