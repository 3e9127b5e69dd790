#pragma once

#include "game/board/coordinates.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game::devtools::EditorScene {

using board::Coordinates;
class Item;

// One square of an editor's grid. As on a board, an item is anchored on one cell and covers all of its footprint.
class Cell : public Component {
 public:
  static void Describe(Fields<Cell>& fields);

  void Init(Coordinates place);
  Coordinates coordinates;

  Ref<devtools::EditorScene::Item> Item() const { return _item; }
  Ref<SceneObject> Dummy() const { return _dummy; }
  void SetItem(Ref<devtools::EditorScene::Item> item) { _item = item; }
  void SetOverlappingItem(Ref<devtools::EditorScene::Item> item) { _overlappingItem = item; }
  bool IsEmpty() const { return !_item && !_overlappingItem; }

  void MakeSelectedState();
  void MakeUnselectedState();

 private:
  void OnClick();

  Ref<Image> _substrarte;
  Ref<Button> _button;
  Ref<SceneObject> _dummy;
  Color _selectedColor;

  Ref<devtools::EditorScene::Item> _item;
  Ref<devtools::EditorScene::Item> _overlappingItem;
};

}  // namespace game::devtools::EditorScene
