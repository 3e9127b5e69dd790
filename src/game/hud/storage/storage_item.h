#pragma once

#include <memory>

#include "game/prelude.h"
#include "game/shell/helpers/record.h"
#include "game/ui/interactable.h"

namespace engine {
class Button;
}  // namespace engine
namespace game::board {
class Item;
class ItemSettings;
}  // namespace game::board

namespace game::hud::storage {

class Cell;

// A stored item in its slot. A tap takes it out onto the board.
class Item : public ui::Interactable {
 public:
  static void Describe(Fields<Item>& fields);

  // The record must be the storage's own, which tells equal items apart by it.
  void Init(std::shared_ptr<const shell::Record> itemData, Ref<Cell> cell);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void RemoveFromStorage();

  Ref<engine::Button> Button() const { return _button; }
  Ref<board::ItemSettings> ItemSettings() const;

 private:
  void CreateView();

  Ref<engine::Button> _button;
  Ref<SceneObject> _dummy;

  std::shared_ptr<const shell::Record> _itemData;
  Ref<Cell> _cell;
  Ref<board::Item> _item;
  bool _willBeRemove = false;
};

}  // namespace game::hud::storage
