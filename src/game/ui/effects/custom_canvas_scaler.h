#pragma once

#include "game/prelude.h"

namespace engine {
class CanvasScaler;
}  // namespace engine

namespace game::ui {

// The screen that the interface is laid out for.
inline constexpr Vec2 kBaseResolution{1080, 2048};
inline constexpr float kBaseCoefficient = kBaseResolution.x / kBaseResolution.y;

// Makes room for an inset, such as a banner, below the main canvas: it shortens the canvas and scales the whole scene
// down until the layout fits again. The canvas is stretched over `_parent`, the object that the scaler is on.
class CustomCanvasScaler : public Component {
 public:
  static void Describe(Fields<CustomCanvasScaler>& fields);

  // Then puts the canvas's bottom edge on the parent's.
  void ShiftUp(float delta);
  // Then puts the canvas's top edge `shiftUp` below the parent's.
  void ShiftBottom(float delta, float shiftUp);

 private:
  bool TryResize(float delta);
  float SpareHeight() const;
  void SetLocalY(float y);

  Ref<SceneObject> _parent;
  Ref<CanvasScaler> _canvasScaler;
  Ref<SceneObject> _rectTransform;
  Vec2 _baseResolution = kBaseResolution;
  float _baseCoefficient = kBaseCoefficient;
};

}  // namespace game::ui
