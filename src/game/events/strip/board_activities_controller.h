#pragma once

#include "game/orders/strip/event_item.h"

namespace game::events::strip {

// Placeholder: answers as when nothing is running.
class BoardActivitiesController : public Object {
 public:
  void Init() {}
  void OnReadyForInteraction() {}
  bool OpenCastleJourneyDialogs(float /*delay*/) { return false; }
  Ref<orders::CollectingEventItem> CastleJourneyItem() const { return nullptr; }
};

}  // namespace game::events::strip
