#pragma once

#include "game/prelude.h"

namespace game::side_events {

// The balloon's ladder of rewards. Saved in the profile.
// Placeholder: answers as when nothing is running.
class BalloonAdventure : public Object {
 public:
  static void Describe(Fields<BalloonAdventure>&) {}

  bool isAvailable = false;
  bool isGenerate = false;
  double time = 0;
  bool _wasOpenedDialogAfterStartGame = false;
  bool _needForceOpenScreen = false;

  void Init() {}
  void OnBuy() {}
  void UpdateTime(double /*deltaTime*/, bool /*afterLoadGame*/, bool /*afterFocus*/) {}

  Event<> OnChangeState;
};

}  // namespace game::side_events
