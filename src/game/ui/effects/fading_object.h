#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/effects/text_colors.h"

namespace engine {
class Image;
}  // namespace engine

namespace game::ui {

// Darkens the images and texts at and below an object, leaving their transparency alone: level 0 shows their own
// colours, 1 black.
class FadingObject : public Object {
 public:
  explicit FadingObject(Ref<SceneObject> gameObject);

  // Records the colours of what is active now, and darkens it to the present level.
  void UpdateComponents();
  void Fade(float value, bool smoothly = false, float time = 0, float delay = 0);

 private:
  struct ImageColor {
    Ref<Image> image;
    Color color;
  };

  void Apply(float level);

  std::vector<ImageColor> _initImageColors;
  std::vector<TextColors> _initTextColors;
  Ref<SceneObject> _gameObject;
  Tween _fadeLtd;
  float _currentFade = 0;
};

}  // namespace game::ui
