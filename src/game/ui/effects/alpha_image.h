#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game::ui {

// Gives an image the transparency of a second picture, stretched over the same rectangle.
class AlphaImage : public Component {
 public:
  static void Describe(Fields<AlphaImage>& fields);

 private:
  void WhenCreated() override;

  Ref<Image> _image;
  Ref<Sprite> _spriteAlpha;
};

}  // namespace game::ui
