#pragma once

#include "engine/core/event.h"
#include "engine/scene/call.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

// Raises OnClick when a raycast target on its object, or below it, is clicked.
class Button : public Selectable, public PointerClickHandler {
 public:
  static void Describe(Fields<Button>& fields);

  Event<> OnClick;

  // Acts as a click does: selects the button, then raises OnClick. Nothing happens unless it is interactable.
  void Click();

  void OnPointerClick(const PointerEvent&) override { Click(); }

 private:
  // Made after the listeners have run, for a button that is wired in its template.
  Call _onClick;
};

}  // namespace engine
