#pragma once

#include <optional>
#include <string>

#include "platform/desktop/window.h"

namespace platform::desktop {

// What the command line can choose.
struct LaunchOptions {
  // Empty: the XDG data folder.
  std::string dataFolder;
  std::optional<WindowSize> windowSize;
  // A locale name. Empty: the system's.
  std::string language;
  bool developer = false;
  // A scene to open in place of the game.
  std::string scene;
};

// Plays the game in a window until it is closed. Throws, with a message of one line, when it cannot start. False when
// the last write, as it quit, failed.
bool Play(const LaunchOptions& options);

}  // namespace platform::desktop
