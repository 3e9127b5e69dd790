#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/shell/helpers/record.h"

namespace game::board {
class ItemSettings;
}  // namespace game::board

namespace game::hud::storage {

class BuyCellButton;
class Cell;
class Item;

// The grid of the storage dialog: a cell for each slot, and then one that is for sale while the storage can grow. It
// unfolds from its lower right corner.
class Field : public Component {
 public:
  static void Describe(Fields<Field>& fields);

  void Init(int size);
  void BuildItems(const std::vector<std::shared_ptr<const shell::Record>>& itemsData);

  void Show(bool smoothly, Action onComplete = {});
  void Hide(bool smoothly, Action onComplete = {});
  // Whether the point lies outside.
  bool CheckClickPastField(Vec2 worldPoint) const;

  Ref<Item> GetFirstItem() const;
  Ref<Item> GetItem(Ref<board::ItemSettings> settings) const;

 private:
  Ref<Cell> CreateCell();
  void TryCreateSellingCell(bool smoothly);

  Ref<SceneObject> _rectTransform;
  Ref<Cell> _cellPrefab;
  Ref<Item> _itemPrefab;
  Ref<BuyCellButton> _buyCellButtonPrefab;

  std::vector<Ref<Cell>> _cells;
  Tween _scaleLtd;
};

}  // namespace game::hud::storage
