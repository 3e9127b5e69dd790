#pragma once

#include "game/orders/strip/event_item.h"

namespace game::events {

// Placeholder: answers as when nothing is running.
class BattlePassActivityItem : public orders::CollectingEventItem {
 public:
  void OnIconFlyComplete() override {}
};

}  // namespace game::events
