#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::ui {

// The clock icon, whose hand jumps a quarter turn every second.
class Clock : public Component {
 public:
  static void Describe(Fields<Clock>& fields);

  // A clock that is switched off finishes its tick, then rests at twelve.
  void SetEnable(bool enable);
  // Every clock pops at the same pace, whatever time and delay are asked for.
  void Show(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

 private:
  void WhenCreated() override;
  void MoveArrow();

  Ref<SceneObject> _arrow;

  Vec2 _initScale = kOne;
  bool _enable = true;
  Tween _scaleLtd;
  Tween _arrowLtd;
};

}  // namespace game::ui
