#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic;

// The base of the controls. A press makes an interactable control the selected object. Controls have no look of
// their own and never tint themselves: feedback is up to the components beside them.
class Selectable : public Component, public PointerPressHandler {
 public:
  static void Describe(Fields<Selectable>& fields);

  // A control that is not interactable still stops the pointer, but does nothing.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }

  // The control's main picture: the one that was bound, or else the graphic on its own object, if any.
  Ref<Graphic> TargetGraphic() const;

  void Select();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override {}

 private:
  bool _interactable = true;
  Ref<Graphic> _targetGraphic;
};

}  // namespace engine
