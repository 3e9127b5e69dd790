#pragma once

#include "game/shell/screens/application_screen.h"

namespace game::shell {

// Placeholder: answers as when nothing is running.
class MainScreen : public shell::ApplicationScreen {
 public:
};

}  // namespace game::shell
