/*
 * Reports a mask's number only when its settings write it, which takes Replace and any comparison
 * but Never. In other cases the number is 0, the same as outside masks.
 */
#include "game/ui/effects/mask_stencil.h"

#include "engine/core/class_registry.h"

namespace game::ui {

REGISTER_CLASS(MaskStencil);
REGISTER_CLASS(IgnoreMaskStencil);

void MaskStencil::Describe(Fields<MaskStencil>& fields) {
  fields.Base<Mask>();
  fields.Optional("StencilID", &MaskStencil::StencilID);
}

int MaskStencil::Id() const {
  const bool leavesItsNumber = _comparison != StencilComparison::Never && _operation == StencilOperation::Replace;
  return leavesItsNumber ? StencilID : 0;
}

}  // namespace game::ui
