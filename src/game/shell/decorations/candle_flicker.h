#pragma once

#include "game/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game::shell {

// Makes a glow waver in brightness and size like a candle's. It needs a CanvasGroup on its object.
class CandleFlicker : public Component {
 public:
  static void Describe(Fields<CandleFlicker>& fields);

  float minAlpha = 0.4f;
  float maxAlpha = 1;
  float scaleIntensity = 0.1f;
  // Zero stands for the object's own scale.
  Vec2 baseScale = kOne;
  float speed = 5;

 private:
  void WhenCreated() override;
  void Tick() override;

  Ref<CanvasGroup> _canvasGroup;
  // Keeps two candles out of step.
  float _randomOffset = 0;
};

}  // namespace game::shell
