#pragma once

#include "game/prelude.h"
#include "game/ui/bubbles/bubble.h"

namespace engine {
class Text;
}

namespace game::ui {

// A bubble whose arrow can sit at either end, so that it may point at something near the edge of the screen.
class TargetBubble : public Bubble {
 public:
  static void Describe(Fields<TargetBubble>& fields);

  void SetText(std::string_view label);
  // The way the bubble stretches from its arrow: kLeft, kZero or kRight. Anything else changes nothing.
  void SetStretchDirection(Vec2 direction);

 private:
  void PlaceArrow(Ref<SceneObject> dummy, float pivotX, float scaleX);

  Ref<Text> _label;
  Ref<SceneObject> _arrowObject;
  Ref<SceneObject> _leftDummy;
  Ref<SceneObject> _centerDummy;
  Ref<SceneObject> _rightDummy;
};

}  // namespace game::ui
