/*
 * Scales a reward view up to full size or down to nothing, with one tween shared by both
 * directions.
 */
#include "game/orders/views/reward_item.h"

#include "game/ui/animation/transition.h"

namespace game::orders {

void RewardItem::Show(bool smoothly, float time, float delay, Action onComplete) {
  ui::Pop(true, smoothly, time, delay).Scale(_scaleLtd, this, kOne, onComplete);
}

void RewardItem::Hide(bool smoothly, float time, float delay, Action onComplete) {
  ui::Pop(false, smoothly, time, delay).Scale(_scaleLtd, this, {}, onComplete);
}

}  // namespace game::orders
