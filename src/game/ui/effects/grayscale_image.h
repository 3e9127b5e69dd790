#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game::ui {

// Greys one image by a fixed amount.
class GrayscaleImage : public Component {
 public:
  static void Describe(Fields<GrayscaleImage>& fields);

 private:
  void WhenCreated() override;

  float _intensity = 1;
  Ref<Image> _image;
};

}  // namespace game::ui
