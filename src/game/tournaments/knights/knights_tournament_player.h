#pragma once

#include "game/ui/sorted_view.h"

namespace engine {
class Animator;
}

namespace game::tournaments::KnightsViews {

// A mounted knight on the race track. While he waits, his horse rears now and then.
class KnightsTournamentPlayer : public ui::SortedView {
 public:
  static void Describe(Fields<KnightsTournamentPlayer>& fields);

  void PlayMoveAnimations();
  void PlayStayAnimations();
  void PlayFanAnimation(Action onComplete = {});

 private:
  void WhenCreated() override { DrawFunDelay(); }
  void Tick() override;
  void DrawFunDelay();

  Ref<Animator> _animator;
  float _delayBetweenFunAnimation = 0;
  bool _isMove = false;
};

}  // namespace game::tournaments::KnightsViews
