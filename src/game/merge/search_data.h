#pragma once

#include "game/board/settings/item_settings.h"

namespace game::board {
class Item;
class Spawner;
}  // namespace game::board

namespace game::merge {

// The next step towards an item, as one container of items can take it.
struct SearchData {
  // The steps, which are also the entries of a search's filter: the item itself is there; a lower level of it is; a
  // pair of those is; a chip that turns into one of its sources is; a generator of one is.
  static constexpr const char* trget_item_was_found = "trget_item_was_found";
  static constexpr const char* parent_was_found = "item_was_found";
  static constexpr const char* merge = "merge";
  static constexpr const char* transition = "transition";
  static constexpr const char* spawn = "spawn";

  std::string ActionName;
  // The one item that the step concerns.
  board::ItemSettingsList ItemsSettings;
  // Only a board fills these in.
  std::vector<Ref<board::Item>> Items;
  Ref<board::Spawner> Spawner;
};

}  // namespace game::merge
