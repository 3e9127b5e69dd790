#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::castle {

// A badge that says there is something to see. While it is shown it beats twice every few seconds.
class NoteMarker : public Component {
 public:
  bool IsShown() const { return _isShown; }
  void Show(bool smoothly, float time, float delay = 0, Action onComplete = {});
  void Hide(bool smoothly, float time, float delay = 0, Action onComplete = {});
  // Starts the beats afresh.
  void PlayStay(float delay) { Beat(0, delay); }

 private:
  // Even steps swell and odd ones shrink.
  void Beat(int step, float delay);

  bool _isShown = true;
  Tween _scaleLtd;
};

}  // namespace game::castle
