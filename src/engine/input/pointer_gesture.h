#pragma once

#include "engine/input/handlers.h"

namespace engine {

// Follows one press of the pointer from down to up, and tells the objects concerned what it turns out to be: a click
// or a drag.
class PointerGesture {
 public:
  // How far the held pointer moves, in world units, before it is dragging.
  static constexpr float kDragThreshold = 18;

  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release();
  // Ends the gesture like a release, but never with a click.
  void Cancel();

 private:
  void BeginDrag();
  void LetGoOfPressed();

  PointerEvent _event;
  Ref<SceneObject> _pressTarget;
  Ref<SceneObject> _clickTarget;
  Ref<SceneObject> _dragTarget;
  bool _dragging = false;
};

}  // namespace engine
