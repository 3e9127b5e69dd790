/*
 * Loads the named picture into the RawImage on the same node, once, when the component is created;
 * an empty name leaves the image as it is.
 */
#include "game/shell/widgets/bytes_to_image.h"

#include "engine/core/class_registry.h"
#include "engine/ui/raw_image.h"
#include "game/shell/helpers/common_functions.h"

namespace game::shell {

REGISTER_CLASS(BytesToImage);

void BytesToImage::Describe(Fields<BytesToImage>& fields) {
  fields.Optional("_bytes", &BytesToImage::_bytes);
}

void BytesToImage::LoadAndAssignImage() {
  if (!_bytes.empty()) Node().Get<RawImage>()->SetTexture(CommonFunctions::LoadSpriteFromBytes(_bytes, false));
}

}  // namespace game::shell
