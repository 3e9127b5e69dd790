/*
 * Starts the flash by firing the animator's "show" trigger; its place in the drawing order comes
 * from the base.
 */
#include "game/ui/widgets/blink.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"

namespace game::ui {

REGISTER_CLASS(Blink);

void Blink::Describe(Fields<Blink>& fields) {
  fields.Base<SortedView>();
  fields.Required("_animator", &Blink::_animator);
}

void Blink::Play() {
  _animator->SetTrigger("show");
}

}  // namespace game::ui
