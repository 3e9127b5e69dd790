/*
 * Scales the marker up or down through one shared tween; _isShown changes as the call starts, so
 * it tells the latest request, not whether the motion has ended.
 */
#include "game/orders/views/sale_marker.h"

#include "engine/core/class_registry.h"
#include "game/ui/animation/transition.h"

namespace game::orders {

REGISTER_CLASS(SaleMarker);

void SaleMarker::Show(bool smoothly, float time, float delay, Action onComplete) {
  _isShown = true;
  ui::Pop(true, smoothly, time, delay).Scale(_scaleLtd, this, kOne, onComplete);
}

void SaleMarker::Hide(bool smoothly, float time, float delay, Action onComplete) {
  _isShown = false;
  ui::Pop(false, smoothly, time, delay).Scale(_scaleLtd, this, {}, onComplete);
}

}  // namespace game::orders
