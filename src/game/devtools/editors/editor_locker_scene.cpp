/*
 * Loads a locker's items onto the grid and saves them twice: into the loaded settings and into the
 * JSON of the locker's group. Saving does nothing until a locker has been opened.
 */
#include "game/devtools/editors/editor_locker_scene.h"

#include "engine/core/class_registry.h"
#include "game/board/settings/cover_settings.h"
#include "game/merge/merge_controller.h"

namespace game::devtools::EditorScene {

REGISTER_CLASS(EditorLockerScene);

void EditorLockerScene::ParseSettings(const std::string& path) {
  const auto locker = Assets::Load<board::LockerSettings>(path);
  if (!locker) return Report("No locker " + path);
  // Set only after a successful load, so a wrong path leaves the earlier locker and its grid ready
  // to save.
  _lockerSettings = locker;
  BuildField(locker->ItemSize().x, locker->ItemSize().y);
  for (const board::CellSettings& record : locker->GetItemSettings()) CreateItem(record);
}

void EditorLockerScene::SaveSettings() {
  if (!_lockerSettings) return;
  const std::vector<board::CellSettings> records = GetRecords();
  _lockerSettings->ClearItemSettings();
  for (const board::CellSettings& record : records) _lockerSettings->AddItemSettings(record);

  const std::string path =
      fmt::format("{0}/{1}/{1}", merge::MergeController::kItemsFolder, _lockerSettings->GetGroupName());
  Value group = Value::ParseJson(Assets::LoadText(path, ".json").value());
  for (Value& entry : group.Find("_itemSettings")->Items()) {
    // Finds the locker by its asset name. Entries without a name are passed over, and the matching
    // one keeps everything but its "_items".
    const Value* name = entry.Find("$name");
    if (!name || name->AsText() != _lockerSettings->AssetName()) continue;
    entry.Set("_items", ToJson(records));
    return WriteAsset(path, group);
  }
  Report("The locker is not written in " + path);
}

}  // namespace game::devtools::EditorScene
