#pragma once

namespace platform {

enum class HapticImpact { Light, Medium };

// Short taps of the device's vibration motor.
class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(HapticImpact impact) = 0;
};

}  // namespace platform
