#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

// A check box: each click flips it, and its check mark is active while it is on.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  static void Describe(Fields<Toggle>& fields);

  Event<bool> OnValueChanged;

  bool IsOn() const { return _isOn; }
  void SetOn(bool value);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void WhenEnabled() override { ShowState(); }

 private:
  void ShowState();

  bool _isOn = false;
  Ref<SceneObject> _checkmark;
};

}  // namespace engine
