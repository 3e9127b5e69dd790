#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Texture;

// The world is the logical screen with its origin at the centre, and is drawn whether or not a camera exists. A camera
// is what converts between the two, and takes snapshots of the part of the scene it is pointed at.
class Camera : public Component {
 public:
  static void Describe(Fields<Camera>& fields);

  // Screen points are in units from the screen's bottom left corner.
  static Vec2 ScreenToWorldPoint(Vec2 point);
  static Vec2 WorldToScreenPoint(Vec2 point);
  static Rect VisibleWorldRect();

  // What snapshots show; the whole scene when none is set.
  void SetSubject(Ref<SceneObject> subject) { _subject = subject; }

  // A still picture of `size` world units around the centre, blurred by `blurRadius` units. It is taken in the first
  // frame that draws it.
  std::shared_ptr<Texture> TakeSnapshot(Vec2 size, float blurRadius = 0) const;

 private:
  Ref<SceneObject> _subject;
};

}  // namespace engine
