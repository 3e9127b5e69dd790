#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game::shell {

// Lays a band of light across the image on its object. An animation clip moves the band by its `shineLocation`, from
// -0.5 (out of sight on the left) to 1.5. An image that has another effect is left alone.
class UIShineController : public Component {
 public:
  static void Describe(Fields<UIShineController>& fields);

  float shineLocation = -0.5f;
  float shineWidth = 0.1f;
  float shineSlope = 0.5f;
  Color shineColor;

 private:
  void WhenCreated() override { InitializeMaterial(); }
  void LateTick() override { UpdateShaderProperties(); }
  void WhenDestroyed() override { CleanUp(); }

  void InitializeMaterial();
  void UpdateShaderProperties();
  void CleanUp();
  bool IsShining() const;

  Ref<Image> _image;
};

}  // namespace game::shell
