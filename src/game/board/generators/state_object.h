#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::board {

// How a creation hub looks with so many stacks left.
class StateObject : public Component {
 public:
  static void Describe(Fields<StateObject>& fields);

  int Health() const { return _health; }
  void Show(bool smoothly, Action onComplete = {});
  void Hide(bool smoothly, Action onComplete = {});
  void TryCancelScaleLtd() { _scaleLtd.Cancel(); }

 private:
  int _health = 0;
  Tween _scaleLtd;
  float _showHideTime = 0.3f;
};

}  // namespace game::board
