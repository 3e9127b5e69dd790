/*
 * Registers the curve asset and binds its one required field.
 */
#include "game/ui/animation/sa_curve.h"

#include "engine/core/class_registry.h"

namespace game::ui {

REGISTER_CLASS(SACurve);

void SACurve::Describe(Fields<SACurve>& fields) {
  fields.Required("_animationCurve", &SACurve::_animationCurve);
}

}  // namespace game::ui
