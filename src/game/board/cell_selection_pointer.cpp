/*
 * Scales the icon of the selection marks in and out, with one tween handle shared by both
 * directions, so that a new request replaces the one still running.
 */
#include "game/board/cell_selection_pointer.h"

#include "engine/core/class_registry.h"

namespace game::board {
namespace {

constexpr float kScaleTime = 0.2f;

}  // namespace

REGISTER_CLASS(CellSelectionPointer);

void CellSelectionPointer::Describe(Fields<CellSelectionPointer>& fields) {
  fields.Required("_icon", &CellSelectionPointer::_icon);
}

void CellSelectionPointer::Show(bool smoothly) {
  _isShown = true;
  ScaleTo(1, Ease::OutBack, smoothly);
}

void CellSelectionPointer::Hide(bool smoothly) {
  _isShown = false;
  ScaleTo(0, Ease::InBack, smoothly);
}

void CellSelectionPointer::ScaleTo(float scale, Ease ease, bool smoothly) {
  // Needed for the instant change too: a tween left running would overwrite the scale set below.
  _scaleLtd.Cancel();
  if (smoothly) {
    _scaleLtd = Tween::Scale(_icon, scale, kScaleTime).Ease(ease);
  } else {
    _icon->SetLocalScale(scale);
  }
}

}  // namespace game::board
