#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/board/settings/game_field_settings.h"
#include "game/prelude.h"

namespace engine {
class Button;
class GridLayoutGroup;
class InputField;
class Text;
class Toggle;
class Value;
}  // namespace engine

namespace game::devtools::EditorScene {

using board::Coordinates;
class Cell;
class Item;

// What the two layout editors share: a grid on which a developer selects a cell, adds the item that a field names, and
// removes items again. They are scenes of their own, in which no game runs, and they write into the asset folder.
class LayoutEditor : public Component {
 public:
  static void Describe(Fields<LayoutEditor>& fields);

  // Takes a resource path. A missing asset leaves the grid as it is.
  virtual void ParseSettings(const std::string& path) = 0;
  // In place of the run's asset folder.
  void SetOutputFolder(std::string folder) { _outputFolder = std::move(folder); }

  Ref<Cell> GetCell(Coordinates coordinates) const;
  void OnSelectCell(Ref<Cell> cell);
  void OnSelectItem(Ref<Item> item);

 protected:
  void WhenCreated() override;
  virtual void OnSaveSettings() = 0;

  void BuildField(int width, int height);
  // Refuses, and gives none for, an item that would leave the grid or cover another.
  Ref<Item> CreateItem(const board::CellSettings& record);
  // Of the items that stand for something.
  std::vector<board::CellSettings> GetRecords() const;
  static Value ToJson(const std::vector<board::CellSettings>& records);
  // Says on the screen how it went.
  void WriteAsset(const std::string& path, const Value& asset);
  void Report(std::string_view message);

  Ref<InputField> _pathField;
  board::ItemSize _gridSize{0, 0};

 private:
  void InitButtons();
  void ClearField();
  void Select(Ref<Cell> cell, Ref<Item> item);
  void OnAddItem();
  void OnRemoveItem();
  // None for a place outside the grid.
  std::vector<Ref<Cell>> GetOverlappingCells(Coordinates anchor, board::ItemSize size) const;

  Ref<Text> _selectedCellLabel;
  Ref<Text> _reportLabel;
  Ref<Button> _addItemButton;
  Ref<Button> _removeItemButton;
  Ref<Button> _openSettingsButton;
  Ref<Button> _saveSettingsButton;
  Ref<InputField> _itemField;
  Ref<Toggle> _webToggle;
  Ref<Toggle> _boxToggle;
  Ref<GridLayoutGroup> _gridLayoutGroup;
  Ref<Cell> _cellPrefab;
  Ref<Item> _itemPrefab;

  std::map<Coordinates, Ref<Cell>> _cells;
  Ref<Cell> _selectedCell;
  Ref<Item> _selectedItem;
  std::string _outputFolder;
};

}  // namespace game::devtools::EditorScene
