#pragma once

#include "game/prelude.h"

namespace engine {
class Canvas;
}
namespace game::ui {
class Dialog;
class SortedView;
}  // namespace game::ui

namespace game::store {

// Draws a part of a dialog on the dialog's layer, that far above its order.
void PlaceAbove(const ui::Dialog& dialog, Canvas& canvas, int delta);
void PlaceAbove(const ui::Dialog& dialog, ui::SortedView& view, int delta);

}  // namespace game::store
