/*
 * Edits a board layout whose grid size comes from two number fields or from a loaded layout.
 * Saving takes the records off the grid, updates the layout in the store if there is one at the
 * path, and then writes the whole asset anew.
 */
#include "game/devtools/editors/editor_scene.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/input_field.h"
#include "game/shell/helpers/value_text.h"

namespace game::devtools::EditorScene {
namespace {

constexpr int kMaxWidth = 7;
constexpr int kMaxHeight = 9;

int NumberIn(Ref<InputField> field) {
  // Text that yields no number counts as 0, which OnEndEditSize refuses.
  return shell::ValueText::ReadInt(field->GetText()).value_or(0);
}

}  // namespace

REGISTER_CLASS(EditorScene);

void EditorScene::Describe(Fields<EditorScene>& fields) {
  fields.Base<LayoutEditor>();
  fields.Required("_widthField", &EditorScene::_widthField);
  fields.Required("_heightField", &EditorScene::_heightField);
}

void EditorScene::WhenCreated() {
  LayoutEditor::WhenCreated();
  for (const Ref<InputField>& field : {_widthField, _heightField}) {
    field->OnEndEdit.Add({this, [this](const std::string&) { OnEndEditSize(); }});
  }
  // Builds the first grid from what the fields hold at the start.
  OnEndEditSize();
}

// Merely leaving a field must not cost the developer the items.
void EditorScene::OnEndEditSize() {
  const board::ItemSize size{NumberIn(_widthField), NumberIn(_heightField)};
  // An unchanged or out-of-range size keeps the grid and its items: on a 7 by 9 grid, a width of 8
  // does nothing.
  if (size == _gridSize || size.x < 1 || size.x > kMaxWidth || size.y < 1 || size.y > kMaxHeight) return;
  BuildField(size.x, size.y);
}

void EditorScene::ParseSettings(const std::string& path) {
  const auto layout = Assets::Load<board::GameFieldSettings>(path);
  if (!layout) return Report("No layout " + path);
  // The fields follow the loaded size, so that leaving one later matches _gridSize and keeps the
  // loaded items.
  _widthField->SetText(std::to_string(layout->GetWidthField()));
  _heightField->SetText(std::to_string(layout->GetHeightField()));
  BuildField(layout->GetWidthField(), layout->GetHeightField());
  for (const board::CellSettings& record : layout->GetItemSettings()) CreateItem(record);
}

void EditorScene::OnSaveSettings() {
  SaveSettings(_pathField->GetText());
}

void EditorScene::SaveSettings(const std::string& path) {
  const std::vector<board::CellSettings> records = GetRecords();
  // Loaded as the base type to tell an asset of another kind, which stops the save, from none at
  // all, which leads to a new file.
  if (const Ref<Settings> old = Assets::Load<Settings>(path)) {
    const auto layout = old.As<board::GameFieldSettings>();
    if (!layout) return Report("Not a layout: " + path);
    // The store reads a file only once.
    layout->Reset(_gridSize.x, _gridSize.y);
    for (const board::CellSettings& record : records) layout->AddItemSettings(record);
  }

  Value asset = Value::Record();
  asset.Set("$type", "GameFieldSettings");
  asset.Set("_widthField", _gridSize.x);
  asset.Set("_heightField", _gridSize.y);
  asset.Set("_items", ToJson(records));
  WriteAsset(path, asset);
}

}  // namespace game::devtools::EditorScene
