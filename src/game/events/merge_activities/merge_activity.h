#pragma once

#include "game/prelude.h"

namespace game::events {

// Placeholder: answers as when nothing is running.
class MergeActivity : public Object {
 public:
  double remainingTime = 0;

  Event<> OnChangeState;
  Event<> OnAddCreatedItem;
  Event<> OnTakeSticker;

  bool CheckContainsCreatedItem(std::string_view /*hash*/) const { return false; }
  bool CheckContainsSticker(std::string_view /*hash*/) const { return false; }
  int GetCountAvailableTreasuryRewards() const { return 0; }
};

}  // namespace game::events
