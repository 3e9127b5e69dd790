#pragma once

namespace game::board {
class GameField;
}

namespace game::tutorial {

// Passes what happens on the board of an event on to the tutorial, for as long as the board lives.
void WatchEventBoard(board::GameField& field);

}  // namespace game::tutorial
