#pragma once

#include "game/devtools/editors/layout_editor.h"

namespace game::devtools::EditorScene {

// Edits the layout that a board starts from. Changing the size starts an empty grid.
class EditorScene : public LayoutEditor {
 public:
  static void Describe(Fields<EditorScene>& fields);

  void ParseSettings(const std::string& path) override;
  void SaveSettings(const std::string& path);

 private:
  void WhenCreated() override;
  void OnSaveSettings() override;
  void OnEndEditSize();

  Ref<InputField> _widthField;
  Ref<InputField> _heightField;
};

}  // namespace game::devtools::EditorScene
