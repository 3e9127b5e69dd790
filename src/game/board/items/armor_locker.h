#pragma once

#include "game/board/items/item.h"

namespace game::board {

// A shield that covers one cell of the dig board. A tap asks the board to spend a move on breaking it.
class ArmorLocker : public Item {
 public:
  bool IsAvailableForTask() const override { return false; }
  void OnTouchUp() override;
  void Remove(bool smoothly, Action onComplete = {}) override;

 private:
  void CreateCrownIfNeed() override {}
  void PlayBreakFx();
};

}  // namespace game::board
