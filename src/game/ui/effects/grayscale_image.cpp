/*
 * Sets an image's grey amount once, when the component is created, using the image on its own
 * object if no field names one.
 */
#include "game/ui/effects/grayscale_image.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"

namespace game::ui {

REGISTER_CLASS(GrayscaleImage);

void GrayscaleImage::Describe(Fields<GrayscaleImage>& fields) {
  fields.Optional("_intensity", &GrayscaleImage::_intensity);
  fields.Optional("_image", &GrayscaleImage::_image);
}

void GrayscaleImage::WhenCreated() {
  if (!_image) _image = Node().Get<Image>();
  _image->SetGrayscale(_intensity);
}

}  // namespace game::ui
