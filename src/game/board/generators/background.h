#pragma once

#include "game/prelude.h"

namespace engine {
class CanvasGroup;
}
namespace game::ui {
class SACurve;
}

namespace game::board {

// The two pictures behind the board screen, which meet at the lower edge of the event strip. They fade as the screen is
// swiped away.
class Background : public Component {
 public:
  static void Describe(Fields<Background>& fields);

  void Init();
  void UpdateBackgroundSize();
  void OnChangeViewProgressScreen(float progress);

 private:
  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _upBackground;
  Ref<SceneObject> _bottomBackground;
  Ref<ui::SACurve> _saCurve;
};

// A picture that grows, when it has to, until it covers its parent.
class BackgroundPart : public Component {
 public:
  static void Describe(Fields<BackgroundPart>& fields);

 private:
  void Tick() override;

  // The size of the picture at scale 1.
  Vec2 _aspectRatio = kOne;
  Vec2 _sizeChild;
};

}  // namespace game::board
