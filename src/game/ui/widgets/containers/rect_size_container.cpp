/*
 * Binds the rectangle whose size the base class pads and gives to the container.
 */
#include "game/ui/widgets/containers/rect_size_container.h"

#include "engine/core/class_registry.h"

namespace game::ui {

REGISTER_CLASS(RectSizeContainer);

void RectSizeContainer::Describe(Fields<RectSizeContainer>& fields) {
  fields.Base<ResizableContainer>();
  fields.Required("_rect", &RectSizeContainer::_rect);
}

}  // namespace game::ui
