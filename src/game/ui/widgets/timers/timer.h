#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game::ui {

class Clock;

// A clock with a strip that unrolls from behind it to show a time.
class Timer : public Component {
 public:
  static void Describe(Fields<Timer>& fields);

  void SetTime(double time);
  void Show(bool smoothly, Action onComplete = {});
  void Hide(bool smoothly, Action onComplete = {});

 private:
  Ref<Clock> _clock;
  Ref<Text> _timerText;
  Ref<SceneObject> _substrate;

  Tween _clockLtd;
  Tween _substrateLtd;
};

}  // namespace game::ui
