#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/key.h"

// A component receives input by also deriving from some of these interfaces. An event goes to the object that was hit
// or, failing that, to its nearest ancestor with an enabled handler of that kind, and there to every such handler.
// Only graphics marked as raycast targets are hit.
namespace engine {

class SceneObject;

// All positions are in world units.
struct PointerEvent {
  Vec2 position;
  // The movement that the event is about: since the press when a drag begins, since the last frame while it goes on,
  // and its last step when it ends.
  Vec2 delta;
  Vec2 pressPosition;
  // The object whose graphic was pressed.
  Ref<SceneObject> pressed;
};

// The release goes to the object that was pressed, wherever the pointer is by then. It comes early when the press
// turns into a drag of some other object, such as a scroll view.
class PointerPressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PointerPressHandler() = default;
};

// A press and a release on the same object, with no drag of another object in between.
class PointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~PointerClickHandler() = default;
};

// A drag begins once the held pointer has moved a short way from where it was pressed.
class PointerDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // At the press, before anyone knows whether a drag will follow.
  virtual void OnPotentialDrag(const PointerEvent&) {}

 protected:
  ~PointerDragHandler() = default;
};

class WheelHandler {
 public:
  // Returns false to leave the turn to the objects further up.
  virtual bool OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

// Gets the keyboard while its object is the selected one.
class KeyboardHandler {
 public:
  virtual void OnKey(Key key) = 0;
  virtual void OnText(std::string_view text) = 0;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;

 protected:
  ~KeyboardHandler() = default;
};

}  // namespace engine
