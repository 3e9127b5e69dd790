#pragma once

#include "game/board/i_container_items.h"
#include "game/board/settings/item_settings.h"
#include "game/shell/helpers/record.h"

namespace game::merge {
struct SearchData;
}

namespace game::board {

class Item;
class SpawningItemSettings;

// Keeps items off the main board, each as its record with the moment it was put away, so that its timers can catch up
// when it comes back. More cells can be bought for crystals.
class StorageController : public Object, public IContainerItems {
 public:
  // Two equal items are told apart by the identity of their records.
  using StoredRecord = std::shared_ptr<const shell::Record>;

  // What an item is marked with when it has just been taken out.
  static constexpr std::string_view kMarker = "storage";

  // Loads the stored items.
  StorageController();

  Event<> OnExpandStorage;

  // The caller has made sure of a free place.
  void AddItem(Ref<Item> item);
  // Puts the item on a random empty cell of the main board.
  bool RemoveFromStorage(StoredRecord record);
  // Throws away every item of that kind.
  void TryRemoveItems(TypeItem typeItem);
  // Oldest first.
  std::vector<StoredRecord> GetItemsData() const;

  int GetSizeStorage() const { return _sizeStorage; }
  static int GetMaxStorageSize() { return 48; }
  bool IsStorageMaxSize() const { return _sizeStorage >= GetMaxStorageSize(); }
  bool CheckFreePlace() const { return std::ssize(_itemData) < _sizeStorage; }
  int GetCostStorageExpansion() const;
  // Leads to the store when the crystals are short.
  bool BuyExpandStorage();

  void OpenStorage();
  void CloseStorage();

  void PrepareForSave() const;

  // Of generators and factories.
  std::vector<Ref<SpawningItemSettings>> GetSpawnerSettings() const;
  std::optional<merge::SearchData> SearchItem(Ref<ItemSettings> settings) const;
  bool CheckContainsItemSettings(Ref<ItemSettings> settings) const { return GetCountItems(settings) > 0; }

  std::vector<Ref<ItemSettings>> GetAllItemsSettings() const override;
  int GetCountItems(Ref<ItemSettings> settings) const override;
  bool IsHaveAvailableItem(Ref<ItemSettings> settings) const override { return CheckContainsItemSettings(settings); }
  bool IsHaveAvailableMergePair(Ref<ItemSettings> settings) const override { return IsHaveAvailableItem(settings); }
  bool IsHaveAvailableSpawnerForSpawn(Ref<ItemSettings> settings) const override {
    return IsHaveAvailableItem(settings);
  }
  bool IsHaveAvailableTransitionItem(Ref<ItemSettings> settings) const override {
    return IsHaveAvailableItem(settings);
  }

 private:
  struct Entry {
    // None for an item that the catalogue no longer has. It keeps its cell, and is saved as it came.
    Ref<ItemSettings> settings;
    StoredRecord record;
    // The record as it is saved, which happens far more often than it changes.
    std::string text;
  };

  int _sizeStorage = 0;
  std::vector<Entry> _itemData;
};

}  // namespace game::board
