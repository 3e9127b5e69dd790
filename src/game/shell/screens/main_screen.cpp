#include "game/shell/screens/main_screen.h"

#include "engine/core/class_registry.h"

namespace game::shell {

REGISTER_CLASS(MainScreen);

}  // namespace game::shell
