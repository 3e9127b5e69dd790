#pragma once

#include "game/orders/strip/event_item.h"

namespace engine {
class Text;
}
namespace game::ui {
class Counter;
}

namespace game::orders {

class AcademyController;

// The academy's strip button: the time left, the orders done, and a badge for the gifts that wait.
class AcademyItem : public EventItem {
 public:
  static void Describe(Fields<AcademyItem>& fields);

  using EventItem::Init;
  void Init(Ref<AcademyController> controller);
  Ref<engine::Button> Button() const { return _button; }

  void UpdateState();
  // A star appears at that world position and flies into the button.
  void PlayStarFx(Vec2 startPosition, Action onComplete);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;
  void UpdateProgress();
  void UpdateCounter(bool smoothly);

  Ref<engine::Button> _button;
  Ref<Text> _timeText;
  Ref<Text> _progressText;
  Ref<SceneObject> _dummyStar;
  Ref<ui::Counter> _counter;
  Ref<AcademyController> _academyController;
};

}  // namespace game::orders
