#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>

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

// The steps that a search may take: a braced list of them, or a list that the caller keeps. It only refers to them,
// so that a search, which the tutorial runs while nothing happens on the board, costs no allocation to ask; it is not
// to be kept beyond the call that it is given to.
class SearchFilter {
 public:
  SearchFilter(std::initializer_list<std::string_view> steps) : _steps(steps.begin(), steps.size()) {}
  explicit SearchFilter(std::span<const std::string_view> steps) : _steps(steps) {}

  bool Allows(std::string_view step) const { return std::ranges::find(_steps, step) != _steps.end(); }

 private:
  std::span<const std::string_view> _steps;
};

}  // namespace game::merge
