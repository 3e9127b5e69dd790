/*
 * Reports a preferred height to the layout that follows the content up to a limit, and default
 * sizes for the width.
 */
#include "game/hud/info/item_info_scroll_layout_element.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"

namespace game::hud {

REGISTER_CLASS(ItemInfoScrollLayoutElement);

void ItemInfoScrollLayoutElement::Describe(Fields<ItemInfoScrollLayoutElement>& fields) {
  fields.Required("_content", &ItemInfoScrollLayoutElement::_content);
  fields.Optional("_maxHeight", &ItemInfoScrollLayoutElement::_maxHeight);
}

LayoutSizes ItemInfoScrollLayoutElement::MeasureLayout(Axis axis) const {
  if (axis == Axis::Horizontal) return {};
  // With the default limit, content 900 high asks for 900, and content 2000 high asks for 1736.
  return {.min = 0, .preferred = std::min(Layout::PreferredHeight(*_content), _maxHeight)};
}

}  // namespace game::hud
