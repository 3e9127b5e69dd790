/*
 * Registers the mask components and describes Mask's one setting, which may be left out.
 */
#include "engine/ui/mask.h"

#include "engine/core/class_registry.h"

namespace engine {

REGISTER_CLASS(IgnoreMask);
REGISTER_CLASS(RectMask);
REGISTER_CLASS(Mask);

void Mask::Describe(Fields<Mask>& fields) {
  fields.Optional("showGraphic", &Mask::_showGraphic);
}

}  // namespace engine
