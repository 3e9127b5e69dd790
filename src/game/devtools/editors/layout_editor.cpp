/*
 * Runs the grid editing that the layout and locker scenes share. Clicks on cells and items end in
 * Select, which keeps the selection, its label and the add and remove buttons in step. Items enter
 * the grid through CreateItem, whether added by hand or read from settings, so its check for room
 * holds for both. To save, a scene takes records from GetRecords, turns them into JSON with ToJson
 * and hands the asset to WriteAsset.
 */
#include "game/devtools/editors/layout_editor.h"

#include <filesystem>
#include <fstream>

#include "engine/core/class_registry.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "game/devtools/editors/cell.h"
#include "game/devtools/editors/item.h"
#include "game/merge/merge_controller.h"

namespace game::devtools::EditorScene {

using merge::MergeController;

void LayoutEditor::Describe(Fields<LayoutEditor>& fields) {
  fields.Required("_pathField", &LayoutEditor::_pathField);
  fields.Required("_selectedCellLabel", &LayoutEditor::_selectedCellLabel);
  fields.Required("_reportLabel", &LayoutEditor::_reportLabel);
  fields.Required("_addItemButton", &LayoutEditor::_addItemButton);
  fields.Required("_removeItemButton", &LayoutEditor::_removeItemButton);
  fields.Required("_openSettingsButton", &LayoutEditor::_openSettingsButton);
  fields.Required("_saveSettingsButton", &LayoutEditor::_saveSettingsButton);
  fields.Required("_itemField", &LayoutEditor::_itemField);
  fields.Required("_webToggle", &LayoutEditor::_webToggle);
  fields.Required("_boxToggle", &LayoutEditor::_boxToggle);
  fields.Required("_gridLayoutGroup", &LayoutEditor::_gridLayoutGroup);
  fields.Required("_cellPrefab", &LayoutEditor::_cellPrefab);
  fields.Required("_itemPrefab", &LayoutEditor::_itemPrefab);
}

void LayoutEditor::WhenCreated() {
  // Overwrites any earlier folder, so SetOutputFolder has an effect only after creation.
  _outputFolder = Runtime::Current().Options().assetFolder;
  InitButtons();
  Select(nullptr, nullptr);
}

void LayoutEditor::InitButtons() {
  _addItemButton->OnClick.Add({this, &LayoutEditor::OnAddItem});
  _removeItemButton->OnClick.Add({this, &LayoutEditor::OnRemoveItem});
  _openSettingsButton->OnClick.Add({this, [this] { ParseSettings(_pathField->GetText()); }});
  _saveSettingsButton->OnClick.Add({this, &LayoutEditor::OnSaveSettings});
}

// ---- The grid

void LayoutEditor::ClearField() {
  // The map is emptied before the cells are destroyed, so GetCell cannot return one that is going
  // away.
  for (const auto& [coordinates, cell] : std::exchange(_cells, {})) DestroyImmediate(Ref(cell->Node()));
  Select(nullptr, nullptr);
}

void LayoutEditor::BuildField(int width, int height) {
  ClearField();
  _gridSize = {width, height};
  _gridLayoutGroup->SetColumns(width);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Ref<Cell> cell = Instantiate(_cellPrefab, _gridLayoutGroup->Node());
      cell->Init({x, y});
      _cells[{x, y}] = cell;
    }
  }
}

Ref<Cell> LayoutEditor::GetCell(Coordinates coordinates) const {
  const auto found = _cells.find(coordinates);
  return found == _cells.end() ? nullptr : found->second;
}

std::vector<Ref<Cell>> LayoutEditor::GetOverlappingCells(Coordinates anchor, board::ItemSize size) const {
  std::vector<Ref<Cell>> cells;
  for (int x = 0; x < size.x; ++x) {
    // The footprint reaches right and down from its anchor: (2, 4) with a size of 2 by 2 gives (2,
    // 4), (2, 3), (3, 4), (3, 3). The anchor comes first, which CreateItem relies on, and places
    // off the grid stay in the list as null so that it can refuse them.
    for (int y = 0; y < size.y; ++y) cells.push_back(GetCell({anchor.x + x, anchor.y - y}));
  }
  return cells;
}

// ---- Editing

void LayoutEditor::OnSelectCell(Ref<Cell> cell) {
  Select(cell, cell->Item());
}

void LayoutEditor::OnSelectItem(Ref<Item> item) {
  // Selects the item's anchor cell, whichever part of the item was clicked.
  Select(item->Cell(), item);
}

void LayoutEditor::Select(Ref<Cell> cell, Ref<Item> item) {
  // The old cell is reset before the new one is painted, so selecting the same cell again leaves
  // it painted.
  if (_selectedCell) _selectedCell->MakeUnselectedState();
  _selectedCell = cell;
  _selectedItem = item;
  if (cell) cell->MakeSelectedState();

  _selectedCellLabel->SetText(cell ? fmt::format("Selected cell: x={};y={}", cell->coordinates.x, cell->coordinates.y)
                                   : "Selected cell:");
  // Adding needs a cell without an item and removing needs an item, so the two buttons are not
  // shown together.
  _addItemButton->Node().SetActive(cell && !item);
  _removeItemButton->Node().SetActive(static_cast<bool>(item));
  // Clears the last message, so a report that should stay must come after Select.
  Report("");
}

Ref<Item> LayoutEditor::CreateItem(const board::CellSettings& record) {
  const auto cells = GetOverlappingCells(record.GetCoordinates(), Item::SizeOf(record.GetItemSettings()));
  // Every cell is checked before anything is created, so a refused item leaves the grid unchanged.
  if (!std::ranges::all_of(cells, [](Ref<Cell> cell) { return cell && cell->IsEmpty(); })) {
    Report("No room at " + record.GetCoordinates().Serialize());
    return nullptr;
  }
  const Ref<Cell> anchor = cells.front();
  const Ref<Item> item = Instantiate(_itemPrefab, anchor->Dummy());
  item->Init(anchor, record.GetItemSettings(), record.GetLockedWeb(), record.GetInBox());
  anchor->SetItem(item);
  // Marks the whole footprint as taken, the anchor included. Only the anchor also gets SetItem, so
  // GetRecords meets each item once.
  for (const Ref<Cell>& cell : cells) cell->SetOverlappingItem(item);
  return item;
}

void LayoutEditor::OnAddItem() {
  if (!_selectedCell) return;
  const std::string name(Trim(_itemField->GetText()));
  const auto settings = Assets::Load<board::ItemSettings>(fmt::format("{}/{}", MergeController::kItemsFolder, name));
  // An empty name may go on without settings and places a marker; a name that finds nothing is
  // reported.
  if (!settings && !name.empty()) return Report("No item " + name);
  const Ref<Item> item = CreateItem({_selectedCell->coordinates, settings, _webToggle->IsOn(), _boxToggle->IsOn()});
  // After a refusal nothing is selected, since Select would wipe CreateItem's message.
  if (item) OnSelectItem(item);
}

// The cells hold it weakly, and so are free at once.
void LayoutEditor::OnRemoveItem() {
  if (!_selectedItem) return;
  DestroyImmediate(Ref(_selectedItem->Node()));
  // The cell stays selected, so another item can be added in the same place.
  Select(_selectedCell, nullptr);
}

// ---- Saving

std::vector<board::CellSettings> LayoutEditor::GetRecords() const {
  // As the files have them: from the top left, row by row.
  std::vector<board::CellSettings> records;
  // The top row has the highest y: with a height of 3 the rows come as 2, 1, 0.
  for (int y = _gridSize.y - 1; y >= 0; --y) {
    for (int x = 0; x < _gridSize.x; ++x) {
      const Ref<Item> item = GetCell({x, y})->Item();
      if (!item || !item->ItemSettings()) continue;
      records.emplace_back(Coordinates(x, y), item->ItemSettings(), item->IsLockedWeb(), item->InBox());
    }
  }
  return records;
}

Value LayoutEditor::ToJson(const std::vector<board::CellSettings>& records) {
  Value list = Value::List();
  for (const board::CellSettings& record : records) {
    // Needs records with settings; GetRecords leaves out the markers, which have none.
    const board::ItemSettings& item = *record.GetItemSettings();
    Value& entry = list.Append(Value::Record());
    entry.Set("_coordinates", ToValue(record.GetCoordinates()));
    entry.Set("_itemSettings",
              fmt::format("{}/{}/{}", MergeController::kItemsFolder, item.GetGroupName(), item.AssetName()));
    // The two flags are written only when set.
    if (record.GetLockedWeb()) entry.Set("_isLockedWeb", true);
    if (record.GetInBox()) entry.Set("_inBox", true);
  }
  return list;
}

void LayoutEditor::WriteAsset(const std::string& path, const Value& asset) {
  const std::filesystem::path relative = std::filesystem::path(path + ".json").lexically_normal();
  // The path is normalized before the check: "a/../b" becomes "b.json" and passes, while
  // "a/../../b" becomes "../b.json" and is refused. Emptiness is tested on the path itself, as the
  // ending alone would make a file name.
  if (path.empty() || relative.is_absolute() || *relative.begin() == "..") return Report("Not a path in the assets");

  const std::filesystem::path file = _outputFolder / relative;
  std::error_code shownByTheWrite;
  // If the folder cannot be made, the stream fails to open and the report below tells of it.
  std::filesystem::create_directories(file.parent_path(), shownByTheWrite);
  std::ofstream stream(file);
  stream << asset.ToJson(true) << std::endl;
  // The stream is tested after std::endl has flushed it, so a failed write counts as well as a
  // failed opening.
  Report((stream ? "Saved " : "Could not write ") + relative.string());
}

void LayoutEditor::Report(std::string_view message) {
  _reportLabel->SetText(message);
}

}  // namespace game::devtools::EditorScene
