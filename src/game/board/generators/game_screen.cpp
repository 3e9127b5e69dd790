#include "game/board/generators/game_screen.h"

#include "engine/core/class_registry.h"

namespace game::board {

REGISTER_CLASS(GameScreen);

}  // namespace game::board
