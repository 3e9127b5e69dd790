/*
 * Passes a layer and an order on to an optional canvas. Both setters and getters ask HasCanvas
 * first, which also reports a missing canvas for the views that expect one.
 */
#include "game/ui/sorted_view.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "game/shell/log.h"

namespace game::ui {

void MoveToLayer(Canvas& canvas, std::string_view layer) {
  canvas.SetLayer(layer);
  canvas.SetOverrideSorting(true);
}

void SortedView::Describe(Fields<SortedView>& fields) {
  fields.Optional("_canvas", &SortedView::_canvas);
}

void SortedView::SetSortingLayerAndOrder(std::string_view layer, int order) {
  // Both calls are virtual, so a view that overrides them, for instance to sort its particles too,
  // is also served here.
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void SortedView::SetSortingLayer(std::string_view layer) {
  if (HasCanvas()) MoveToLayer(*_canvas, layer);
}

void SortedView::SetSortingOrder(int order) {
  if (HasCanvas()) _canvas->SetOrder(order);
}

std::string SortedView::GetSortingLayer() const {
  return HasCanvas() ? _canvas->Layer() : std::string();
}

int SortedView::GetSortingOrder() const {
  return HasCanvas() ? _canvas->Order() : 0;
}

bool SortedView::HasCanvas() const {
  if (!_canvas && _expectsCanvas) shell::Log::Assert("{} has no canvas to sort", Node().Path());
  return static_cast<bool>(_canvas);
}

}  // namespace game::ui
