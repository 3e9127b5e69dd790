/*
 * Sets a canvas group's opacity on each tick from the sideways distance between its object and the
 * scroll view. Locking stops these updates, but SetAlpha still works from outside.
 */
#include "game/ui/decorations/transparent_scroll_items.h"

#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"

namespace game::ui {

REGISTER_CLASS(TransparentScrollItems);

void TransparentScrollItems::Describe(Fields<TransparentScrollItems>& fields) {
  fields.Optional("_scrollRect", &TransparentScrollItems::_scrollRect);
  fields.Required("_canvasGroup", &TransparentScrollItems::_canvasGroup);
  fields.Required("_widthItem", &TransparentScrollItems::_widthItem);
}

void TransparentScrollItems::SetScrollRect(Ref<ScrollView> scrollRect) {
  _scrollRect = scrollRect;
  // Starts from the group's real opacity, so that SetAlpha does not skip a change that is needed.
  _currentAlpha = _canvasGroup->Alpha();
  Tick();
}

void TransparentScrollItems::Tick() {
  if (_lockUpdateAlpha || !_scrollRect) return;
  const float distance = std::abs(_scrollRect->Node().WorldPosition().x - Node().WorldPosition().x);
  // Full in the middle and gone at half a width: for a width of 400, distances of 0, 100 and 200
  // give 1, 0.5 and 0.
  SetAlpha(InverseLerp(static_cast<float>(_widthItem) / 2, 0, distance));
}

void TransparentScrollItems::SetAlpha(float value) {
  if (Approximately(value, _currentAlpha)) return;
  _currentAlpha = value;
  _canvasGroup->SetAlpha(value);
  OnChangeAlpha.Raise(value);
}

}  // namespace game::ui
