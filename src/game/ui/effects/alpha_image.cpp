/*
 * Gives the image's material an alpha map made from the second sprite's texture, taking the image
 * from its own object when none is assigned; without that sprite the material is left alone.
 */
#include "game/ui/effects/alpha_image.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"

namespace game::ui {

REGISTER_CLASS(AlphaImage);

void AlphaImage::Describe(Fields<AlphaImage>& fields) {
  fields.Optional("_image", &AlphaImage::_image);
  fields.Optional("_spriteAlpha", &AlphaImage::_spriteAlpha);
}

void AlphaImage::WhenCreated() {
  if (!_image) _image = Node().Get<Image>();
  if (_spriteAlpha) _image->GetMaterial().effect = AlphaMapEffect{_spriteAlpha->GetTexture()};
}

}  // namespace game::ui
