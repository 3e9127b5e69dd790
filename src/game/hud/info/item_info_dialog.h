#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::board {
class Item;
class ItemSettings;
}  // namespace game::board

namespace game::hud {

// Placeholder: answers as when nothing is running.
class ItemInfoDialog : public ui::Dialog {
 public:
  void Init(Ref<board::ItemSettings> /*itemSettings*/, Ref<board::Item> /*item*/) {}
};

}  // namespace game::hud
