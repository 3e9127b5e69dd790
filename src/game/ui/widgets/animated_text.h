#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game::ui {

// A label that remembers its resting scale, and can be scaled or made to pulse.
class AnimatedText : public Component {
 public:
  static void Describe(Fields<AnimatedText>& fields);

  Ref<engine::Text> Text() const { return _text; }
  Vec2 InitScale() const { return _initScale; }
  void SetInitScale(Vec2 scale) { _initScale = scale; }

  void SetScale(Vec2 scale);
  void SetScale(Vec2 scale, float time, float delay = 0, Action onComplete = {}, Ease easy = Ease::Linear);
  // Swells twice, to draw the eye.
  void PlayBlinkEffect(float delay = 0);

 private:
  void WhenCreated() override;
  void Pulse(int count, float delay);

  Ref<engine::Text> _text;
  Vec2 _initScale = kOne;
  Tween _scaleLtd;
};

}  // namespace game::ui
