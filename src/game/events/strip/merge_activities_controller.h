#pragma once

#include "game/prelude.h"

namespace game::board {
class Item;
}

namespace game::events::strip {

// Placeholder: answers as when nothing is running.
class MergeActivitiesController : public Object {
 public:
  void Init() {}
  void OnReadyForInteraction() {}
  bool OpenCurrentTreasuryDialog(float /*delay*/, Action /*onHideComplete*/) { return false; }
  void AddItem(Ref<board::Item> /*item*/, int /*count*/) {}
  void AttachItem(Ref<board::Item> /*item*/, bool /*smoothly*/, float /*time*/, int /*count*/) {}
};

}  // namespace game::events::strip
