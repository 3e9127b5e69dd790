#pragma once

#include "engine/core/ordered_map.h"
#include "game/board/settings/item_settings.h"
#include "game/prelude.h"

namespace game::board {
class Factory;
class GameField;
}  // namespace game::board

namespace game::devtools {

// What a board could be made to yield, as a search through the derivation graph uses it up. Generators are taken to
// give without end.
struct CreationStock {
  using List = board::ItemSettingsList;

  static CreationStock Of(const board::GameField& field);

  // Whether all of these can be made together. The search gives up after so many steps.
  bool CanCreate(const List& required) const;
  static constexpr int kSearchBudget = 4096;

  // Takes what the target uses up, or fails and changes nothing. `path` holds the items that wait for this one.
  bool TryCreateTaskItem(Ref<board::ItemSettings> target, List& path, int& budget);

  // What is there now, and what can still be merged into under a web.
  List Items;
  List WebItems;
  // The generators, and what can be had any number of times.
  List Sources;
  List Repeatable;
  // What each factory has been loaded with.
  OrderedMap<Ref<board::Factory>, List> Inputs;

 private:
  bool TryDerive(Ref<board::ItemSettings> target, List& path, int& budget);
  bool TryManufacture(Ref<board::ItemSettings> target, List& path, int& budget);
};

}  // namespace game::devtools
