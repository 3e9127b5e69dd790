/*
 * Builds an item for display from its record; Init comes first, then input is switched off on the
 * new instance, which leaves the loaded template as it was.
 */
#include "game/orders/views/view_helpers.h"

#include "game/board/items/item.h"
#include "game/merge/game_helper.h"

namespace game::orders {

Ref<board::Item> CreateItemPicture(const shell::Record& itemData, NodeRef parent) {
  const Ref<board::Item> prefab = merge::GameHelper::LoadItem(itemData);
  if (!prefab) return nullptr;
  const Ref<board::Item> item = Instantiate(prefab, parent);
  item->Init(itemData);
  item->SetMode(board::TypeMode::NotInteractive);
  item->EnableBlockRayCast(false);
  return item;
}

}  // namespace game::orders
