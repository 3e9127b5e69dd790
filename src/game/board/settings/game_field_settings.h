#pragma once

#include "game/board/coordinates.h"
#include "game/board/settings/item_settings.h"

namespace game::board {

// An item and where it starts: a row of a board's layout or, relative to its bottom left cell, of a locker's contents.
class CellSettings {
 public:
  CellSettings() = default;
  CellSettings(Coordinates coordinates, Ref<ItemSettings> itemSettings, bool isLockedWeb = false, bool inBox = false)
      : _coordinates(coordinates), _itemSettings(itemSettings), _isLockedWeb(isLockedWeb), _inBox(inBox) {}
  static void Describe(Fields<CellSettings>& fields);

  Coordinates GetCoordinates() const { return _coordinates; }
  Ref<ItemSettings> GetItemSettings() const { return _itemSettings; }
  bool GetLockedWeb() const { return _isLockedWeb; }
  bool GetInBox() const { return _inBox; }
  int GetHealth() const { return _itemSettings->GetHealth(); }

  // The record of the new item in its place, and the same as text.
  shell::Record GetSerializeData() const;
  std::string Serialize() const;

 private:
  Coordinates _coordinates;
  Ref<ItemSettings> _itemSettings;
  bool _isLockedWeb = false;
  bool _inBox = false;
};

// What lies on a board that has never been saved.
class GameFieldSettings : public Settings {
 public:
  static void Describe(Fields<GameFieldSettings>& fields);

  // One record text for each row, in the order in which the items are to be created.
  std::vector<std::string> GetItemsData() const;
  const std::vector<CellSettings>& GetItemSettings() const { return _items; }
  int GetWidthField() const { return _widthField; }
  int GetHeightField() const { return _heightField; }

  // For the layout editor.
  void Reset(int width, int height) {
    _items.clear();
    _widthField = width;
    _heightField = height;
  }
  void AddItemSettings(CellSettings cellSettings) { _items.push_back(cellSettings); }

 private:
  std::vector<CellSettings> _items;
  int _widthField = 0;
  int _heightField = 0;
};

}  // namespace game::board
