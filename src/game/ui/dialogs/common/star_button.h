/*
 * Fills or empties a star by scaling its filling between 0 and 1; `Show` and `Hide` both go
 * through `ScaleTo` and share the tween in `_scaleLtd`.
 */
#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game::ui {

// One star of the rating: a button with a filling that pops in.
class StarButton : public Component {
 public:
  static void Describe(Fields<StarButton>& fields);

  Ref<engine::Button> Button() const { return _button; }
  // Filling takes a delay, so a caller can light several stars one after another; emptying starts
  // at once.
  void Show(bool smoothly, float delay, Action onComplete = {}) {
    ScaleTo(1, Ease::OutBack, smoothly, delay, onComplete);
  }
  void Hide(bool smoothly, Action onComplete = {}) { ScaleTo(0, Ease::InBack, smoothly, 0, onComplete); }
  void TryCancelScaleLtd() { _scaleLtd.Cancel(); }

 private:
  void ScaleTo(float scale, Ease ease, bool smoothly, float delay, Action onComplete);

  Ref<engine::Button> _button;
  Ref<SceneObject> _filledObject;
  Tween _scaleLtd;
};

}  // namespace game::ui
