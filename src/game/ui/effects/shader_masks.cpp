/*
 * Gives an image or text a material that tests the mask number under it. When the object is shown
 * or animated, WhenEnabled asks the subclass for its target and for a material, and sets one on
 * the other. MaterialFor builds the common part, and subclasses vary the comparison or add an
 * effect.
 */
#include "game/ui/effects/shader_masks.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace game::ui {

REGISTER_CLASS(TextSimpleMask);
REGISTER_CLASS(ImageSimpleMask);
REGISTER_CLASS(ImageMasked);
REGISTER_CLASS(ImageCircleMask);

void ShaderMask::Describe(Fields<ShaderMask>& fields) {
  fields.Optional("_maskLayer", &ShaderMask::_maskLayer);
  fields.Optional("_colorMask", &ShaderMask::_colorMask);
}

Material ShaderMask::MaterialFor(StencilComparison comparison) const {
  // The comparison is worked out beforehand for the two cases, on the mask's number and on 0
  // outside it. For layer 3, Equal gives true and false, NotEqual false and true, and Disabled
  // true for both. With layer 0 the two cases are the same.
  return {.maskTest = {_maskLayer, StencilPasses(comparison, _maskLayer, _maskLayer),
                       StencilPasses(comparison, _maskLayer, 0)},
          .colorMask = _colorMask};
}

void ShaderMask::WhenEnabled() {
  if (const Ref<Graphic> target = Target()) target->SetMaterial(MakeMaterial());
}

void TextSimpleMask::Describe(Fields<TextSimpleMask>& fields) {
  fields.Base<ShaderMask>();
  fields.Optional("_text", &TextSimpleMask::_text);
}

Ref<Graphic> TextSimpleMask::Target() {
  return _text ? _text : Node().Get<Text>();
}

void ImageSimpleMask::Describe(Fields<ImageSimpleMask>& fields) {
  fields.Base<ShaderMask>();
  fields.Optional("_image", &ImageSimpleMask::_image);
}

Ref<Graphic> ImageSimpleMask::Target() {
  return _image ? _image : Node().Get<Image>();
}

void ImageMasked::Describe(Fields<ImageMasked>& fields) {
  fields.Base<ImageSimpleMask>();
  fields.Optional("_compareFunction", &ImageMasked::_compareFunction);
}

void ImageCircleMask::Describe(Fields<ImageCircleMask>& fields) {
  fields.Base<ImageSimpleMask>();
  fields.Optional("_radiusX", &ImageCircleMask::_radiusX);
  fields.Optional("_radiusY", &ImageCircleMask::_radiusY);
  fields.Optional("_scaleX", &ImageCircleMask::_scaleX);
  fields.Optional("_scaleY", &ImageCircleMask::_scaleY);
  fields.Optional("_antialiasThreshold", &ImageCircleMask::_antialiasThreshold);
}

Material ImageCircleMask::MakeMaterial() const {
  // The base material carries the mask test and colour channels, so the ellipse is added to it. A
  // radius of 0.8 at scale 0.5 gives 0.4.
  Material material = ImageSimpleMask::MakeMaterial();
  material.effect = EllipseEffect{{_radiusX * _scaleX, _radiusY * _scaleY}, _antialiasThreshold};
  return material;
}

}  // namespace game::ui
