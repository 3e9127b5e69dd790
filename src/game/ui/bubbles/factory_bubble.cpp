/*
 * Shows one of two pictures beside the bubble's text, or neither, and fits the layout to the
 * choice.
 */
#include "game/ui/bubbles/factory_bubble.h"

#include "engine/core/class_registry.h"
#include "engine/ui/layout/layout.h"

namespace game::ui {

REGISTER_CLASS(FactoryBubble);

void FactoryBubble::Describe(Fields<FactoryBubble>& fields) {
  fields.Base<SimpleBubble>();
  fields.Required("_firstState", &FactoryBubble::_firstState);
  fields.Required("_secondState", &FactoryBubble::_secondState);
}

void FactoryBubble::ShowParts(bool first, bool second) {
  _firstState->SetActive(first);
  _secondState->SetActive(second);
  // Has to follow both switches, since the layout depends on which pictures are active.
  Layout::RebuildNow(*_rectTransform);
}

}  // namespace game::ui
