#pragma once

#include "game/prelude.h"

namespace game::board {

class GameField;
class ItemSettings;

// Chooses what a casket offers: up to three items of different chains. Those a step or two below what the orders ask
// for come first, the board's generators fill up the rest, and now and then one place goes to energy.
std::vector<Ref<ItemSettings>> GetNeedItemsForCasket(GameField& board, const std::vector<Ref<ItemSettings>>& ordered);

}  // namespace game::board
