/*
 * Compares the screen's width-to-height ratio with a base ratio after each frame's ticks and sets
 * which side the canvas scaler matches. With a base of 1.5, a ratio of 1.78 gives 1, and 1.33 or
 * 1.5 gives 0.
 */
#include "game/ui/effects/update_canvas_scale.h"

#include "engine/core/class_registry.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas_scaler.h"

namespace game::ui {

REGISTER_CLASS(UpdateCanvasScale);

void UpdateCanvasScale::Describe(Fields<UpdateCanvasScale>& fields) {
  fields.Required("_canvasScaler", &UpdateCanvasScale::_canvasScaler);
  fields.Optional("_baseCoefficient", &UpdateCanvasScale::_baseCoefficient);
}

void UpdateCanvasScale::LateTick() {
  const float coefficient = Screen::Width() / Screen::Height();
  // The scaler is touched only when the ratio changes.
  if (Approximately(coefficient, _lastCoefficient)) return;
  _lastCoefficient = coefficient;
  _canvasScaler->SetMatchWidthOrHeight(coefficient > _baseCoefficient ? 1 : 0);
}

}  // namespace game::ui
