/*
 * Registers Button and runs its clicks, from pointer or code alike, ignoring them while it is
 * disabled or its object inactive.
 */
#include "engine/ui/controls/button.h"

#include "engine/core/class_registry.h"

namespace engine {

REGISTER_CLASS(Button);

void Button::Describe(Fields<Button>& fields) {
  fields.Base<Selectable>();
  fields.Optional("onClick", &Button::_onClick);
}

void Button::Click() {
  if (!IsInteractable() || !IsActiveAndEnabled()) return;
  Select();
  OnClick.Raise();
  _onClick.Invoke();
}

}  // namespace engine
