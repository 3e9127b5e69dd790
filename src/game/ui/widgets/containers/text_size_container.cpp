/*
 * Measures a label for the base container by the width and height its text prefers, not by the
 * size of the label's own rectangle.
 */
#include "game/ui/widgets/containers/text_size_container.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"

namespace game::ui {

REGISTER_CLASS(TextSizeContainer);

void TextSizeContainer::Describe(Fields<TextSizeContainer>& fields) {
  fields.Base<ResizableContainer>();
  fields.Required("_label", &TextSizeContainer::_label);
}

Vec2 TextSizeContainer::MeasureContent() const {
  return {_label->PreferredWidth(), _label->PreferredHeight()};
}

}  // namespace game::ui
