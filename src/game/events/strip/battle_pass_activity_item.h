#pragma once

#include "game/orders/strip/event_item.h"

namespace engine {
class Text;
}
namespace game::ui {
class BlinkObject;
class Counter;
}  // namespace game::ui
namespace game::events::strip {
class BattlePassActivitiesController;
}

namespace game::events {

class BattlePass;
class HorizontalProgress;

// A pass's button on the event strip: the time left, the progress in the level, and the number of rewards that wait.
// It shows new points only once their icons have landed in it.
class BattlePassActivityItem : public orders::CollectingEventItem {
 public:
  static void Describe(Fields<BattlePassActivityItem>& fields);

  using CollectingEventItem::Init;
  void Init(Ref<strip::BattlePassActivitiesController> controller, Ref<BattlePass> battlePass);
  void PlayBlink(float delay);
  void OnIconFlyComplete() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;
  void UpdateProgress(bool smoothly);
  void UpdateCountAvailableReward(bool smoothly);
  void Refresh();

  Ref<Button> _button;
  Ref<Text> _timeText;
  Ref<HorizontalProgress> _horizontalProgress;
  Ref<ui::BlinkObject> _blinkObject;
  Ref<ui::Counter> _counter;
  Ref<strip::BattlePassActivitiesController> _battlePassActivitiesController;
  Ref<BattlePass> _battlePass;
};

}  // namespace game::events
