/*
 * Places the balloon at a height, at once or by an eased tween.
 */
#include "game/side_events/balloon/ballon_adventure_character.h"

#include "engine/core/class_registry.h"

namespace game::side_events {

REGISTER_CLASS(BallonAdventureCharacter);

void BallonAdventureCharacter::SetLocalYPosition(float y) {
  // A tween still running would write over the height set below. The x position is kept.
  _moveLtd.Cancel(true);
  Node().SetLocalPosition({Node().LocalPosition().x, y});
}

void BallonAdventureCharacter::MoveToLocalYPosition(float y, float time, float delay, Action onComplete) {
  _moveLtd.Cancel(true);
  _moveLtd = Tween::MoveLocalY(this, y, time).Delay(delay).Ease(Ease::InOutCubic).OnComplete(std::move(onComplete));
}

}  // namespace game::side_events
