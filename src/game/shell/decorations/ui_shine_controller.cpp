/*
 * Puts a shine effect on an image's material, rewrites it from the fields late in each frame, and
 * takes it off on destruction. IsShining guards the last two steps, so they touch only a shine
 * effect.
 */
#include "game/shell/decorations/ui_shine_controller.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"

namespace game::shell {

REGISTER_CLASS(UIShineController);

void UIShineController::Describe(Fields<UIShineController>& fields) {
  fields.Optional("shineLocation", &UIShineController::shineLocation);
  fields.Optional("shineWidth", &UIShineController::shineWidth);
  fields.Optional("shineSlope", &UIShineController::shineSlope);
  fields.Optional("shineColor", &UIShineController::shineColor);
  fields.Optional("_image", &UIShineController::_image);
}

void UIShineController::InitializeMaterial() {
  if (!_image) _image = Node().Get<Image>();
  // Claims the material only when it has no effect yet. The empty ShineEffect makes IsShining
  // true, which the update below needs before it writes the real values.
  if (_image && std::holds_alternative<std::monostate>(_image->GetMaterial().effect)) {
    _image->GetMaterial().effect = ShineEffect{};
  }
  UpdateShaderProperties();
}

void UIShineController::UpdateShaderProperties() {
  if (IsShining()) _image->GetMaterial().effect = ShineEffect{shineLocation, shineWidth, shineSlope, shineColor};
}

void UIShineController::CleanUp() {
  // An effect of another kind that has since replaced the shine stays in place.
  if (IsShining()) _image->GetMaterial().effect = std::monostate{};
}

bool UIShineController::IsShining() const {
  return _image && std::holds_alternative<ShineEffect>(_image->GetMaterial().effect);
}

}  // namespace game::shell
