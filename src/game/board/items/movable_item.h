#pragma once

#include "game/board/items/item.h"

namespace game::board {

// The rules of an item that the player moves about: it can be dragged, swapped and handed in unless a web or a box
// holds it, and it is locked while it is only a picture.
class MovableItem : public Item {
 public:
  bool CheckAvailableDrag() const override { return !_lockInteractable && IsFree(); }
  bool IsSwampAvailable() const override { return IsFree(); }
  bool IsAvailableForTask() const override { return IsFree(); }
  void SetMode(TypeMode mode) override { SetModeAndLock(mode); }
};

}  // namespace game::board
