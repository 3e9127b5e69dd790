#pragma once

#include "game/prelude.h"

namespace game::ui {

// Starts every emitter on and below its object afresh with a seed of its own, so that copies do not sparkle in step.
class ParticleSystemRandom : public Component {
 private:
  void WhenCreated() override;
};

}  // namespace game::ui
