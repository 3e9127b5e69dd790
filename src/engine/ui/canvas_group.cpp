/*
 * Registers CanvasGroup with its optional fields and clamps an alpha given to the setter, so that
 * 1.5 is stored as 1.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/class_registry.h"

namespace engine {

REGISTER_CLASS(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
  fields.Optional("alpha", &CanvasGroup::_alpha);
  fields.Optional("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
  fields.Optional("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) {
  _alpha = Clamp01(alpha);
}

}  // namespace engine
