#pragma once

#include "game/board/settings/game_field_settings.h"
#include "game/board/settings/item_settings.h"

namespace game::board {

// When a locker opens, and what it leaves in its cells.
class LockerSettings : public ItemSettings {
 public:
  static void Describe(Fields<LockerSettings>& fields);

  int LocationId() const { return _locationId; }
  board::ItemSize ItemSize() const { return _itemSize; }
  // Their coordinates count from the bottom left cell of the footprint.
  const std::vector<CellSettings>& GetItemSettings() const { return _items; }

  // For the layout editor.
  void ClearItemSettings() { _items.clear(); }
  void AddItemSettings(CellSettings cellSettings) { _items.push_back(cellSettings); }

 private:
  int _locationId = 0;
  board::ItemSize _itemSize;
  std::vector<CellSettings> _items;
};

// What a closed box holds.
class BoxSettings : public ItemSettings {
 public:
  static void Describe(Fields<BoxSettings>& fields);

  const ItemSettingsList& GetContents() const { return _content; }

 private:
  ItemSettingsList _content;
};

// A covering cell of the dig board.
class ArmorLockerSettings : public ItemSettings {};

}  // namespace game::board
