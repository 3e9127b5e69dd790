/*
 * Binds the object that is switched on and off to fill a dot.
 */
#include "game/ui/decorations/progress_point.h"

#include "engine/core/class_registry.h"

namespace game::ui {

REGISTER_CLASS(ProgressPoint);

void ProgressPoint::Describe(Fields<ProgressPoint>& fields) {
  fields.Required("_filled", &ProgressPoint::_filled);
}

}  // namespace game::ui
