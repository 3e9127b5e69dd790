#pragma once

#include "game/prelude.h"

namespace game::board {

class Item;
class ItemSettings;

// How play on the main board earns points for the running battle pass. Without a pass, nothing happens.
namespace BattlePassBridge {

// After a spawn, for the passes that have no board items: pays what is owed, with tokens that fly from the generator.
void PayOwedPoints(Ref<Item> parent, float delay);
// After a merge, for the other passes: the item to drop, if one is due.
Ref<ItemSettings> TakeItemForMerge();
// The player has used such an item.
void UseItem(Ref<Item> item, int points);

}  // namespace BattlePassBridge

}  // namespace game::board
