#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game::board {

// The badge that tells how many finished items wait in a factory.
class Counter : public Component {
 public:
  static void Describe(Fields<Counter>& fields);

  bool IsShown() const { return _isShown; }
  void SetCount(int count);
  void Show(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

 private:
  void SetShown(bool isShown, bool smoothly, float time, float delay, Action onComplete);

  Ref<Text> _text;
  Tween _scaleLtd;
  bool _isShown = true;
};

}  // namespace game::board
