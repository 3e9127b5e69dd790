#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game::ui {

// Shows a row of pictures in turn, for ever.
class AnimationFrame : public Component {
 public:
  static void Describe(Fields<AnimationFrame>& fields);

 private:
  void WhenCreated() override;
  void Tick() override;
  void ShowFrame(int frame);
  int FrameCount() const { return static_cast<int>(_sprites.size()); }

  Ref<Image> _image;
  std::vector<Ref<Sprite>> _sprites;
  float _delay = 0;
  bool _needRandomFirsFrame = false;

  float _remainingDelay = 0;
  int _currentFrame = 0;
};

}  // namespace game::ui
