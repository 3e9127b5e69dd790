#pragma once

#include "game/shell/settings/economy_settings.h"

namespace game::shell {

// The switches and constants of the game as a whole.
class GameSettings : public Settings {
 public:
  // How far beyond the top of the screen the top panels hide, so that they clear any notch.
  static constexpr int MaxShiftSafeArea = 270;

  static void Describe(Fields<GameSettings>& fields);
  static const GameSettings& Instance();

  static constexpr int GetMaxLocationId() { return 16; }
  // An advertisement bursts a bubble whose item is at most this many levels above the best one the player owns...
  static constexpr int FirstSetupFroBubble() { return 1; }
  // ...or, whatever the player owns, of at most this level.
  static constexpr int SecondSetupFroBubble() { return 3; }

  bool EnableNotifications = false;
  bool RunInBackground = true;
  bool EnableLoggingTaskController = false;
  Ref<shell::EconomySettings> EconomySettings;
};

}  // namespace game::shell
