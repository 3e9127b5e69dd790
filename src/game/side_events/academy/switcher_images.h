#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game::side_events {

// Two images in one place, so that a new sprite can fade in over the old one.
class SwitcherImages : public Component {
 public:
  static void Describe(Fields<SwitcherImages>& fields);

  void Init();
  void SwitchImage(Ref<Sprite> sprite, bool smoothly, float time, float delay, Action onComplete = {});

 private:
  Ref<Image> _imageA;
  Ref<Image> _imageB;

  Ref<Image> _currentImage;
  Tween _alphaLtd;
};

}  // namespace game::side_events
