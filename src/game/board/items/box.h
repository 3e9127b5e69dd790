#pragma once

#include "game/board/items/item.h"

namespace game::board {

class BoxSettings;

// A closed crate that is an item of its own. A merge in the next cell opens it, and its contents take its place.
class Box : public Item {
 public:
  using Item::Init;
  void Init(const shell::Record& itemData) override;
  shell::Record GetSerializeData() const override;
  Ref<board::BoxSettings> BoxSettings() const;

  bool IsAvailableMerge() const override { return false; }
  // Its web flag is for its contents.
  bool IsAvailableLockedWeb() const override { return false; }
  void SetMode(TypeMode mode) override { SetModeAndLock(mode); }
  void TryUnlockBox(Coordinates coordinates) override;

 private:
  bool _willBeRemoved = false;
};

}  // namespace game::board
