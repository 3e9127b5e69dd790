#include "engine/ui/controls/button.h"

#include "engine/core/class_registry.h"

namespace engine {

REGISTER_CLASS(Button);

void Button::Click() {
  if (!IsInteractable() || !IsActiveAndEnabled()) return;
  Select();
  OnClick.Raise();
}

}  // namespace engine
