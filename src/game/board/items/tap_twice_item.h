#pragma once

#include "game/board/items/movable_item.h"

namespace game::board {

// An item that the first tap selects and the second uses, however long the player takes, as long as it stays selected
// and is not dragged in between. Its record keeps its web and box.
class TapTwiceItem : public MovableItem {
 public:
  using Item::Init;
  void Init(const shell::Record& itemData) override;
  shell::Record GetSerializeData() const override;
  void OnTouchUp() override;
  void OnStartDrag() override;

 protected:
  // Locks the item, runs `pay`, takes it off its board, runs `show`, and lets the view vanish in a burst. Whoever hears
  // of the item leaving its board finds it paid for already.
  void Consume(FunctionView<void()> pay, FunctionView<void()> show);
};

}  // namespace game::board
