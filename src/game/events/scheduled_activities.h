#pragma once

#include <span>

#include "game/events/type_activity.h"
#include "game/prelude.h"

namespace game::events {
class BattlePass;
}

// The one place that knows which object stands behind each kind of activity, and what it calls the three things that
// the scheduler asks of all of them.
namespace game::events::ScheduledActivities {

// From its start until its end dialog has gone.
bool IsRunning(TypeActivity type);
bool IsAvailable(TypeActivity type);
void Start(TypeActivity type);

// None for a kind that is not a battle pass.
Ref<BattlePass> GetBattlePass(TypeActivity type);

// The kind that follows `last` round the rotation; the first one when `last` is not in it.
TypeActivity After(TypeActivity last, std::span<const TypeActivity> order);

}  // namespace game::events::ScheduledActivities
