#pragma once

namespace game::shell {

// Short haptic taps, given only while the player has vibration switched on. It keeps no state, so it can be called from
// anywhere: `VibrationController::LightImpactVibration()`.
class VibrationController {
 public:
  static void LightImpactVibration();
  static void MediumImpactVibration();
  // `count` taps, `delay` seconds apart. Once begun they all play, whatever happens to the switch.
  static void LightImpactVibration(int count, float delay);
};

}  // namespace game::shell
