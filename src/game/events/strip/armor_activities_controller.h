#pragma once

#include "game/orders/strip/event_item.h"

namespace game::events::strip {

// Placeholder: answers as when nothing is running.
class ArmorActivitiesController : public Object {
 public:
  void Init() {}
  void OnReadyForInteraction() {}
  bool OpenDigDialogs(float /*delay*/, bool /*needBlink*/, bool /*immediately*/) { return false; }
  Ref<orders::CollectingEventItem> DigItem() const { return nullptr; }
};

}  // namespace game::events::strip
