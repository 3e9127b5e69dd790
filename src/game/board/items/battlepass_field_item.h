#pragma once

#include "game/board/items/tap_twice_item.h"

namespace game::board {

class BattlepassFieldItemSettings;

// What a seasonal battle pass drops on the main board. The second tap turns it into points of the pass.
class BattlepassFieldItem : public TapTwiceItem {
 public:
  Ref<board::BattlepassFieldItemSettings> BattlepassFieldItemSettings() const;
  void OnDoubleClick() override;
};

}  // namespace game::board
