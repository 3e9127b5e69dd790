#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/sorted_view.h"

namespace engine {
class CanvasGroup;
}

namespace game::ui {

// A hint that pops up over something. Where and for how long is up to its owner, who calls `Init` on creating it.
class Bubble : public SortedView {
 public:
  static void Describe(Fields<Bubble>& fields);

  virtual void Init() { _initScale = Node().LocalScale(); }

  Ref<SceneObject> RectTransform() const { return _rectTransform; }
  bool IsShown() const { return _isShown; }
  void SetIsShown(bool value) { _isShown = value; }

  // Always fades in from nothing, also when it is already in sight.
  virtual void Show(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  virtual void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  virtual void SetLocalPosition(Vec2 position, bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

 protected:
  Ref<SceneObject> _rectTransform;
  Ref<CanvasGroup> _canvasGroup;
  Vec2 _initScale = kOne;

 private:
  bool _isShown = false;
  Tween _alphaLtd;
  Tween _scaleLtd;
  Tween _moveLtd;
};

}  // namespace game::ui
