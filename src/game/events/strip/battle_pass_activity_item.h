#pragma once

#include "game/orders/strip/event_item.h"

namespace game::events {

// Placeholder: answers as when nothing is running.
class BattlePassActivityItem : public orders::EventItem {
 public:
  Ref<SceneObject> GetDummyToItem() const { return Node(); }
  void OnIconFlyComplete() {}
};

}  // namespace game::events
