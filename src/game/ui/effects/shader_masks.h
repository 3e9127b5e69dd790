#pragma once

#include "engine/render/material.h"
#include "game/prelude.h"
#include "game/ui/effects/stencil.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace game::ui {

// The base of the components that tie one image or text to the MaskStencil numbered `_maskLayer`, whether or not it
// hangs below that mask. They act each time their object is shown.
class ShaderMask : public Component {
 public:
  static void Describe(Fields<ShaderMask>& fields);

 protected:
  virtual Ref<Graphic> Target() = 0;
  virtual Material MakeMaterial() const { return MaterialFor(StencilComparison::Equal); }
  Material MaterialFor(StencilComparison comparison) const;

 private:
  void WhenEnabled() override;
  void WhenAnimated() override { WhenEnabled(); }

  int _maskLayer = 0;
  int _colorMask = Material::kAllChannels;
};

// Draws a text only inside the mask.
class TextSimpleMask : public ShaderMask {
 public:
  static void Describe(Fields<TextSimpleMask>& fields);

 private:
  Ref<Graphic> Target() override;

  Ref<Text> _text;
};

// Draws an image only inside the mask.
class ImageSimpleMask : public ShaderMask {
 public:
  static void Describe(Fields<ImageSimpleMask>& fields);

 private:
  Ref<Graphic> Target() override;

  Ref<Image> _image;
};

// Draws an image where a comparison of its own choosing holds: `NotEqual` cuts the mask's shape out of it.
class ImageMasked : public ImageSimpleMask {
 public:
  static void Describe(Fields<ImageMasked>& fields);

 private:
  Material MakeMaterial() const override { return MaterialFor(_compareFunction); }

  StencilComparison _compareFunction = StencilComparison::Disabled;
};

// Also cuts the image to an ellipse with a smooth edge. Radii and scales of 1 touch the sides of its rectangle.
class ImageCircleMask : public ImageSimpleMask {
 public:
  static void Describe(Fields<ImageCircleMask>& fields);

 private:
  Material MakeMaterial() const override;

  float _radiusX = 1;
  float _radiusY = 1;
  float _scaleX = 1;
  float _scaleY = 1;
  float _antialiasThreshold = 0.96f;
};

}  // namespace game::ui
