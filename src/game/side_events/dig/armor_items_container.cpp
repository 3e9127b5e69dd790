/*
 * Lays out pictures for the pieces still to be found and looks one up when its piece comes free.
 * The field's cells must already exist and stand in place, because their positions are read once,
 * at creation.
 */
#include "game/side_events/dig/armor_items_container.h"

#include "engine/core/class_registry.h"
#include "game/board/cell.h"
#include "game/board/game_field.h"
#include "game/side_events/dig/armor_item.h"

namespace game::side_events {

REGISTER_CLASS(ArmorItemsContainer);

void ArmorItemsContainer::Init(const board::GameField& field, const ArmorItems& pieces) {
  for (const auto& piece : pieces) {
    if (!piece->isFound) CreateItem(field, piece);
  }
}

void ArmorItemsContainer::CreateItem(const board::GameField& field, const std::shared_ptr<ArmorItemData>& piece) {
  const board::Coordinates anchor = piece->coordinates;
  // The anchor cell is part of both measures, hence the ones: anchor (2, 5), width 2 and height 3
  // end at (3, 3).
  const board::Coordinates corner{anchor.x + piece->width - 1, anchor.y - piece->height + 1};
  // A saved piece may outlast a change of the board's size.
  if (!field.IsHaveCell(anchor) || !field.IsHaveCell(corner)) return;
  const Ref<ArmorItem> item = ArmorItem::Create(piece, Node());
  if (!item) return;
  const auto placeOf = [&](board::Coordinates cell) {
    // Goes through world space, so the cells need not share a parent with the pictures.
    return Node().ToLocal(field.GetCell(cell)->Node().WorldPosition());
  };
  item->LieBetween(placeOf(anchor), placeOf(corner));
  _items.push_back(item);
}

Ref<ArmorItem> ArmorItemsContainer::GetItem(const std::shared_ptr<ArmorItemData>& piece) const {
  for (const Ref<ArmorItem>& item : _items) {
    // Compares the pointers, not the contents, so a copy of the piece's data finds nothing.
    if (item->ItemData() == piece) return item;
  }
  return nullptr;
}

}  // namespace game::side_events
