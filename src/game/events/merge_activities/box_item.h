#pragma once

#include "game/ui/interactable.h"

namespace game::board {
class Item;
}

namespace game::events {

// Placeholder: answers as when nothing is running.
class BoxItem : public ui::Interactable {
 public:
  Ref<engine::Button> Button() const { return nullptr; }
  void AttachItem(Ref<board::Item> /*item*/) {}
  void AddItem(Ref<board::Item> /*item*/, bool /*smoothly*/, float /*time*/, Action /*onComplete*/) {}
};

}  // namespace game::events
