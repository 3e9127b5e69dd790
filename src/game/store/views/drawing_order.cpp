/*
 * Puts a canvas or a sorted view on the layer of a dialog, at the dialog's order plus `delta`.
 * Both values are read at the call, so a dialog that is reordered later needs another call.
 */
#include "game/store/views/drawing_order.h"

#include "engine/ui/canvas.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/sorted_view.h"

namespace game::store {

void PlaceAbove(const ui::Dialog& dialog, Canvas& canvas, int delta) {
  ui::MoveToLayer(canvas, dialog.GetSortingLayer());
  canvas.SetOrder(dialog.GetSortingOrder() + delta);
}

void PlaceAbove(const ui::Dialog& dialog, ui::SortedView& view, int delta) {
  view.SetSortingLayerAndOrder(dialog.GetSortingLayer(), dialog.GetSortingOrder() + delta);
}

}  // namespace game::store
