/*
 * A click and SetOn share one path: the state is stored, the check mark switched and only then the
 * event raised, so listeners find both up to date.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER_CLASS(Toggle);

void Toggle::Describe(Fields<Toggle>& fields) {
  fields.Base<Selectable>();
  fields.Optional("isOn", &Toggle::_isOn);
  fields.Optional("checkmark", &Toggle::_checkmark);
}

void Toggle::SetOn(bool value) {
  // Setting the value it already has raises nothing.
  if (_isOn == value) return;
  _isOn = value;
  ShowState();
  OnValueChanged.Raise(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  Select();
  SetOn(!_isOn);
}

void Toggle::ShowState() {
  if (_checkmark) _checkmark->SetActive(_isOn);
}

}  // namespace engine
