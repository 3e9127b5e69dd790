/*
 * Registers Canvas and describes it as a sorting group with an optional sorting override.
 */
#include "engine/ui/canvas.h"

#include "engine/core/class_registry.h"

namespace engine {

REGISTER_CLASS(Canvas);

void Canvas::Describe(Fields<Canvas>& fields) {
  fields.Base<SortingGroup>();
  fields.Optional("overrideSorting", &Canvas::_overrideSorting);
}

}  // namespace engine
