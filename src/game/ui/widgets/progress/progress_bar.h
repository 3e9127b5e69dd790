#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::ui {

class ProgressFilledRounded;
class ProgressLabel;

// A rounded bar with its count written on it.
class ProgressBar : public Component {
 public:
  static void Describe(Fields<ProgressBar>& fields);

  // `from` out of `to`. The callbacks follow the count.
  void SetProgress(int from, int to, bool smoothly, float time = 0, float delay = 0, Action onComplete = {},
                   Action onUpdate = {}, Ease easy = Ease::Linear);
  void Show(bool smoothly);
  void Hide(bool smoothly);

 private:
  Ref<ProgressFilledRounded> _progressFilled;
  Ref<ProgressLabel> _progressLabel;

  Tween _scaleLtd;
};

}  // namespace game::ui
