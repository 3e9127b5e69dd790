#pragma once

#include "engine/assets/assets.h"
#include "game/shell/main_controller.h"
#include "support/harness.h"

namespace support {

// Starts the application controller and its services without any scene, so that no screen or dialog joins in.
inline void LaunchServices(Harness& harness) {
  harness.LaunchBlank();
  engine::Assets::Instantiate<game::shell::MainController>("MainController")->Init();
}

}  // namespace support
