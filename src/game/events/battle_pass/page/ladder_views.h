#pragma once

#include "engine/animation/tween.h"
#include "game/ui/interactable.h"
#include "game/ui/sorted_view.h"

namespace engine {
class CanvasGroup;
}

namespace game::events {

class BattlePassEvent;

// The bar that runs down the ladder, filled as far as the levels are reached.
class Progress : public ui::SortedView {
 public:
  static void Describe(Fields<Progress>& fields);

  void SetHeight(float height);
  void SetHeightFilling(float height, bool smoothly, float time, float delay, Action onComplete);

 private:
  Ref<SceneObject> _filling;
  Tween _heightLtd;
};

// The shade over the levels that are not reached. It keeps clicks away from their rewards, and carries the button that
// buys the level in progress.
class Fade : public ui::Interactable {
 public:
  static void Describe(Fields<Fade>& fields);

  void Init(Ref<BattlePassEvent> page);
  void UpdatePassLevelButton();
  void ShowAlpha(bool smoothly, float time) { SetShown(true, smoothly, time); }
  void HideAlpha(bool smoothly, float time) { SetShown(false, smoothly, time); }
  void SetHeight(float height, bool smoothly, float time, Action onComplete);
  void SetSortingLayerAndOrder(std::string_view layer, int order);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void SetShown(bool isShown, bool smoothly, float time);

  Ref<ui::AnimatedButton> _passLevelButton;
  Ref<Canvas> _canvas;
  Ref<CanvasGroup> _canvasGroup;
  Ref<BattlePassEvent> _battlePassEvent;
  Tween _alphaLtd;
  Tween _heightLtd;
};

}  // namespace game::events
