#pragma once

#include "game/board/settings/item_settings.h"
#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game::devtools::EditorScene {

class Cell;

// An item on an editor's grid. It shows the game's own view of what it stands for, with the layout's web and box; one
// without settings is only a marker, and is not saved.
class Item : public Component {
 public:
  static void Describe(Fields<Item>& fields);

  // The footprint of such an item, as its template has it.
  static board::ItemSize SizeOf(Ref<board::ItemSettings> settings);

  void Init(Ref<devtools::EditorScene::Cell> cell, Ref<board::ItemSettings> settings, bool isLockedWeb, bool inBox);

  Ref<devtools::EditorScene::Cell> Cell() const { return _cell; }
  Ref<board::ItemSettings> ItemSettings() const { return _itemSettings; }
  bool IsLockedWeb() const { return _isLockedWeb; }
  bool InBox() const { return _inBox; }

 private:
  void OnClick();
  void UpdateItem();

  Ref<Button> _button;
  Ref<SceneObject> _dummy;

  Ref<board::ItemSettings> _itemSettings;
  bool _isLockedWeb = false;
  bool _inBox = false;
  Ref<devtools::EditorScene::Cell> _cell;
};

}  // namespace game::devtools::EditorScene
