#pragma once

#include "game/prelude.h"

namespace game::board {
class ItemSettings;
}

namespace game::store {

// Puts a bought item into the box of pending items. While there is no box, as during the start, the item is held in
// the profile.
void PutInBox(Ref<board::ItemSettings> item);
// Hands the held items over. False while there is still no box.
bool DeliverHeldItems();

}  // namespace game::store
