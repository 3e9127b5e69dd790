/*
 * Each public call looks at the player's switch once and then hands its taps to the platform's
 * haptics.
 */
#include "game/shell/services/vibration_controller.h"

#include "engine/animation/tween.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "platform/haptics.h"
#include "platform/services.h"

namespace game::shell {
namespace {

using platform::HapticImpact;

bool IsVibrationOn() {
  // Without a main controller the profile is not asked, and the answer is no.
  return MainController::Instance() && App().User().GetEnableVibration();
}

void Tap(HapticImpact impact) {
  platform::Get().haptics.Play(impact);
}

}  // namespace

void VibrationController::LightImpactVibration() {
  if (IsVibrationOn()) Tap(HapticImpact::Light);
}

void VibrationController::MediumImpactVibration() {
  if (IsVibrationOn()) Tap(HapticImpact::Medium);
}

void VibrationController::LightImpactVibration(int count, float delay) {
  if (!IsVibrationOn()) return;
  for (int tap = 0; tap < count; ++tap) {
    // The first tap has a delay of 0: three taps 0.2 apart are due at 0, 0.2 and 0.4 seconds.
    Tween::DelayedCall(static_cast<float>(tap) * delay, [] { Tap(HapticImpact::Light); });
  }
}

}  // namespace game::shell
