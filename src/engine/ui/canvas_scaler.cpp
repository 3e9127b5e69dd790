/*
 * Fits a root object to the screen; each setter stores its value and applies the result at once.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER_CLASS(CanvasScaler);

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
  fields.Optional("referenceResolution", &CanvasScaler::_referenceResolution);
  fields.Optional("match", &CanvasScaler::_match);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
  _referenceResolution = resolution;
  Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  _match = Clamp01(match);
  Apply();
}

void CanvasScaler::Apply() {
  const Vec2 fit = Screen::Size() / Max(_referenceResolution, kOne);
  // Weights the two ratios by the match. For a reference of 1080 x 2048, a 1080 x 1024 screen and
  // a match of 1, the scale is 0.5 and the size 2160 x 2048.
  const float scale = std::pow(fit.x, 1 - _match) * std::pow(fit.y, _match);
  Node().SetLocalScale(scale);
  Node().SetSize(Screen::Size() / scale);
}

}  // namespace engine
