#pragma once

#include "game/prelude.h"

namespace game::board {

class ItemSettings;

// What the search for an item asks of any place that holds items: a board, the storage or the box of pending items.
class IContainerItems {
 public:
  // One entry for each item, so settings may repeat.
  virtual std::vector<Ref<ItemSettings>> GetAllItemsSettings() const = 0;
  virtual int GetCountItems(Ref<ItemSettings> settings) const = 0;
  virtual bool IsHaveAvailableItem(Ref<ItemSettings> settings) const = 0;
  virtual bool IsHaveAvailableMergePair(Ref<ItemSettings> settings) const = 0;
  virtual bool IsHaveAvailableSpawnerForSpawn(Ref<ItemSettings> settings) const = 0;
  virtual bool IsHaveAvailableTransitionItem(Ref<ItemSettings> settings) const = 0;

 protected:
  ~IContainerItems() = default;
};

}  // namespace game::board
