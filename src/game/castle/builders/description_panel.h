#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Text;
}  // namespace engine
namespace game::ui {
struct Transition;
}

namespace game::castle {

// The price tag that unrolls beside an open builder's button.
class DescriptionPanel : public Component {
 public:
  static void Describe(Fields<DescriptionPanel>& fields);

  void Init(int countCoins);
  void SetLabel(int countCoins);

  Ref<engine::Canvas> Canvas() const { return _canvas; }
  Ref<SceneObject> DummyToBuilderButton() const { return _dummyToBuilderButton; }
  Ref<SceneObject> StarDummy() const { return _starDymmy; }

  void Show(bool smoothly, float time, float delay, Action onComplete = {});
  void Hide(bool smoothly, float time, Action onComplete = {});

  void SetRightPosition();
  // Moves it sideways onto the screen, and below the builder when there is no room above.
  void UpdateAvailablePositionPanel();

 private:
  void Unroll(float share, const ui::Transition& transition, Action onComplete);

  Ref<engine::Canvas> _canvas;
  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _panelPbject;
  Ref<SceneObject> _dummyToBuilderButton;
  Ref<Text> _starCountText;
  Ref<SceneObject> _starDymmy;

  Vec2 _initSize;
  Tween _scaleLtd;
  Tween _alphaLtd;
};

}  // namespace game::castle
