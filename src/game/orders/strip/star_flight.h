#pragma once

#include "game/prelude.h"

namespace game::orders {

class EventItem;

// A star appears at `start`, in world space, flies to `target` on a strip button and shrinks away there. `onArrive`
// runs as it lands, and its trail then dies out within `trailTime`.
void PlayStarFlight(const EventItem& button, Ref<SceneObject> target, Vec2 start, float trailTime, Action onArrive);

}  // namespace game::orders
