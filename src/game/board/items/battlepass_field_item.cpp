/*
 * Spends the item on its second tap and hands the points named in its settings to the battle pass,
 * through the second of the two actions given to Consume.
 */
#include "game/board/items/battlepass_field_item.h"

#include "engine/core/class_registry.h"
#include "game/board/items/battle_pass_bridge.h"
#include "game/board/settings/event_item_settings.h"

namespace game::board {

REGISTER_CLASS(BattlepassFieldItem);

Ref<BattlepassFieldItemSettings> BattlepassFieldItem::BattlepassFieldItemSettings() const {
  return ItemSettings().As<board::BattlepassFieldItemSettings>();
}

void BattlepassFieldItem::OnDoubleClick() {
  // The pass counts what has left the board.
  Consume([] {}, [this] { BattlePassBridge::UseItem(this, BattlepassFieldItemSettings()->GetCountPoints()); });
}

}  // namespace game::board
