/*
 * A press selects the control's object through Input only while the control is interactable,
 * whereas a direct call to Select skips that check.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::Describe(Fields<Selectable>& fields) {
  fields.Optional("interactable", &Selectable::_interactable);
  fields.Optional("targetGraphic", &Selectable::_targetGraphic);
}

Ref<Graphic> Selectable::TargetGraphic() const {
  // Without a bound graphic, each call looks at the object afresh.
  return _targetGraphic ? _targetGraphic : Node().Get<Graphic>();
}

void Selectable::Select() {
  Input::Select(Node());
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (_interactable) Select();
}

}  // namespace engine
