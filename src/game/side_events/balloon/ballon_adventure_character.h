#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::side_events {

// The balloon that climbs the track.
class BallonAdventureCharacter : public Component {
 public:
  // The point at which it is shown, which a purchase leaves behind the points taken.
  int CurrentPoint() const { return _currentPoint; }
  void SetCurrentPoint(int point) { _currentPoint = point; }

  // Both complete a move that is under way.
  void SetLocalYPosition(float y);
  void MoveToLocalYPosition(float y, float time, float delay, Action onComplete);

 private:
  int _currentPoint = 0;
  Tween _moveLtd;
};

}  // namespace game::side_events
