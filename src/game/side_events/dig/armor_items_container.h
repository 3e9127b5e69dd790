#pragma once

#include "game/side_events/dig/armor_item_data.h"

namespace game::board {
class GameField;
}

namespace game::side_events {

class ArmorItem;

// The layer between the board's cells and its shields, in which the pieces lie until they are found.
class ArmorItemsContainer : public Component {
 public:
  void Init(const board::GameField& field, const ArmorItems& pieces);
  Ref<ArmorItem> GetItem(const std::shared_ptr<ArmorItemData>& piece) const;

 private:
  void CreateItem(const board::GameField& field, const std::shared_ptr<ArmorItemData>& piece);

  std::vector<Ref<ArmorItem>> _items;
};

}  // namespace game::side_events
