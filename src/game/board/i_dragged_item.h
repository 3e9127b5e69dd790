#pragma once

#include "game/ui/interactable.h"

namespace game::board {

class Item;

// Anything that the player can pick up from a board: an item, or a bubble that floats over the main board. The drag
// module captures it at the press, starts a drag once the pointer has moved, and ends and releases it at the lift.
class IDraggedItem : public ui::Interactable {
 public:
  // It is leaving the board, so whoever holds it must let go.
  Event<> OnRemove;

  virtual Vec2 GetSize() const = 0;
  virtual bool CheckAvailableDrag() const = 0;
  // Whether it takes input; an item in flight does not.
  virtual bool GetEnableBlockRayCast() const = 0;
  virtual void SetGlobalPosition(Vec2 position) = 0;
  virtual Vec2 GetGlobalPosition() const = 0;
  // None for a bubble.
  virtual Ref<Item> GetItem() = 0;

  virtual void OnCaptured() = 0;
  virtual void OnReleased() = 0;
  virtual void OnStartDrag() = 0;
  virtual void OnEndDrag() = 0;

  // Whether the point lies in its rectangle, edges included.
  bool Contains(Vec2 worldPoint) const {
    const Vec2 half = GetSize() * Node().WorldScale() / 2;
    return Rect{-half, half}.Contains(worldPoint - GetGlobalPosition());
  }
};

}  // namespace game::board
