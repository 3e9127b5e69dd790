/*
 * Shortens the canvas from below by `delta`, adjusts the scaler's reference resolution to match,
 * and then positions the canvas vertically. `TryResize` must come first, because it sets the
 * anchored position and the height that `SpareHeight` measures. When a reference is missing, it
 * gives false and the shifts move nothing.
 */
#include "game/ui/effects/custom_canvas_scaler.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "game/shell/log.h"

namespace game::ui {

REGISTER_CLASS(CustomCanvasScaler);

void CustomCanvasScaler::Describe(Fields<CustomCanvasScaler>& fields) {
  fields.Required("_parent", &CustomCanvasScaler::_parent);
  fields.Required("_canvasScaler", &CustomCanvasScaler::_canvasScaler);
  fields.Required("_rectTransform", &CustomCanvasScaler::_rectTransform);
  fields.Optional("_baseResolution", &CustomCanvasScaler::_baseResolution);
  fields.Optional("_baseCoefficient", &CustomCanvasScaler::_baseCoefficient);
}

void CustomCanvasScaler::ShiftUp(float delta) {
  if (TryResize(delta)) SetLocalY(-SpareHeight() / 2);
}

void CustomCanvasScaler::ShiftBottom(float delta, float shiftUp) {
  if (TryResize(delta)) SetLocalY(SpareHeight() / 2 - shiftUp);
}

bool CustomCanvasScaler::TryResize(float delta) {
  if (!_canvasScaler || !_rectTransform || !_parent) {
    shell::Log::Assert("[CustomCanvasScaler] the scaler, the canvas or its parent is missing");
    return false;
  }
  SceneObject& canvas = *_rectTransform;
  // The inset of the canvas's left edge, kept across repeated calls.
  const float left = canvas.AnchoredPosition().x - canvas.SizeDelta().x * canvas.Pivot().x;
  const Vec2 lowerOffset = delta == 0 ? kZero : Vec2{left, delta};
  canvas.SetSizeDelta(-lowerOffset);
  // Together with the size this raises the lower edge and leaves the upper one in place: with a
  // pivot of 0.5 and a delta of 200, the height shrinks by 200 and the centre rises by 100.
  canvas.SetAnchoredPosition(lowerOffset * (kOne - canvas.Pivot()));

  if (Screen::Width() / Screen::Height() > _baseCoefficient) {
    _canvasScaler->SetReferenceResolution({_baseResolution.x, kBaseResolution.y + delta});
  } else {
    // For a canvas of 1080 by 1848 this gives about 1197, so the reference grows wider; narrower
    // results are held at 1080.
    const float width = canvas.Size().x / canvas.Size().y * kBaseResolution.y;
    _canvasScaler->SetReferenceResolution({std::max(kBaseResolution.x, width), _baseResolution.y});
  }
  return true;
}

float CustomCanvasScaler::SpareHeight() const {
  return _parent->Size().y - _rectTransform->Size().y * _rectTransform->LocalScale().y;
}

void CustomCanvasScaler::SetLocalY(float y) {
  _rectTransform->SetLocalPosition({_rectTransform->LocalPosition().x, y});
}

}  // namespace game::ui
