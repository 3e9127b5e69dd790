#pragma once

#include "game/devtools/editors/layout_editor.h"

namespace game::board {
class LockerSettings;
}

namespace game::devtools::EditorScene {

// Edits what a locker leaves behind. There is no grid until one has been opened.
class EditorLockerScene : public LayoutEditor {
 public:
  void ParseSettings(const std::string& path) override;
  // Into the file of the locker's group.
  void SaveSettings();

 private:
  void OnSaveSettings() override { SaveSettings(); }

  Ref<board::LockerSettings> _lockerSettings;
};

}  // namespace game::devtools::EditorScene
