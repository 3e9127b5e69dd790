#pragma once

#include "game/prelude.h"
#include "game/ui/effects/custom_canvas_scaler.h"

namespace game::ui {

// Has a canvas fit the screen's height when the screen is wider than the layout, and its width otherwise.
class UpdateCanvasScale : public Component {
 public:
  static void Describe(Fields<UpdateCanvasScale>& fields);

 private:
  void LateTick() override;

  Ref<CanvasScaler> _canvasScaler;
  float _baseCoefficient = kBaseCoefficient;
  float _lastCoefficient = 0;
};

}  // namespace game::ui
