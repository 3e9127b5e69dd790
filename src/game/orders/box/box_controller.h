#pragma once

#include "game/board/i_container_items.h"

namespace game::board {
class Item;
}
namespace game::merge {
struct SearchData;
}

namespace game::orders {

class BoxItem;

// The box of pending items: everything that is granted outside the main board, or finds no room on it, waits here until
// the player taps it out. Generators and factories come out first, and otherwise the newest item does.
//
// To grant an item, call `AddItemData` and then `UpdateBoxItem`. To fly an item's view in, call `AddItem`, from which
// moment the item is owned and saved, and then `AttachItem`.
class BoxController : public Object, public board::IContainerItems {
 public:
  void Init();

  // The strip button; none while the box is empty.
  Ref<orders::BoxItem> BoxItem() const { return _boxItem; }

  void AddItemData(Ref<board::ItemSettings> itemData);
  void UpdateBoxItem(bool smoothly);
  void AddItem(Ref<board::Item> item);
  void AttachItem(Ref<board::Item> item, bool smoothly, float time);

  // Puts the next item on the main board, if that has room.
  void AddItemInGameField();
  void RemoveLastItemData();

  void PrepareForSave();
  bool AvailableSave() const { return _availablePrepareSave; }

  // These three leave out the items that are still flying.
  std::string GetNameCurrentItemInBox() const;
  bool CheckContainsItemSettings(Ref<board::ItemSettings> settings) const;
  bool IsHaveItems() const { return !_itemsSettings.empty(); }

  std::optional<merge::SearchData> SearchItem(Ref<board::ItemSettings> settings) const;

  std::vector<Ref<board::ItemSettings>> GetAllItemsSettings() const override;
  int GetCountItems(Ref<board::ItemSettings> settings) const override;
  bool IsHaveAvailableItem(Ref<board::ItemSettings> settings) const override;
  bool IsHaveAvailableMergePair(Ref<board::ItemSettings> settings) const override;
  bool IsHaveAvailableSpawnerForSpawn(Ref<board::ItemSettings> settings) const override;
  bool IsHaveAvailableTransitionItem(Ref<board::ItemSettings> settings) const override;

 private:
  void Load();
  void Enqueue(Ref<board::ItemSettings> settings);
  void OnItemArrived(Ref<board::ItemSettings> settings, bool smoothly);
  void CreateBoxItem(bool smoothly);
  void RemoveBoxItem(bool smoothly);
  void CheckNeedFocusAnimation();

  Ref<orders::BoxItem> _boxItem;
  bool _availablePrepareSave = false;
  // The last one comes out next.
  std::vector<Ref<board::ItemSettings>> _itemsSettings;
  std::vector<Ref<board::ItemSettings>> _attachItemsSettings;
};

}  // namespace game::orders
