/*
 * Answers the rotation's questions about a pass by fetching it from the context and handing it the
 * context's own time, level and church calendar, so that the answer rests on nothing but the
 * context and the pass.
 */
#include "game/events/long_activity_context.h"

#include <stdexcept>

#include "game/events/battle_pass/christmas.h"
#include "game/events/battle_pass/easter_preparations.h"
#include "game/events/battle_pass/halloween.h"

namespace game::events {

bool LongActivityContext::IsAvailable(TypeActivity type) const {
  const Ref<BattlePass> pass = GetBattlePass(type);
  // A kind for which the context gives no pass counts as unavailable, not as an error.
  return pass && pass->IsAvailable(Level(), Now(), Calendar());
}

bool LongActivityContext::IsInDateRange(TypeActivity type) const {
  switch (type) {
    case TypeActivity::BattlePassChristmas:
      return GetBattlePass(type).As<Christmas>()->IsInHolidayRange(Now(), Calendar());
    case TypeActivity::EasterPreparations:
      return GetBattlePass(type).As<EasterPreparations>()->IsInEasterRange(Now(), Calendar());
    case TypeActivity::Halloween:
      // Halloween falls on the same date under either calendar, so none is passed.
      return GetBattlePass(type).As<Halloween>()->IsInHalloweenRange(Now());
    default:
      return false;
  }
}

platform::DateTime LongActivityContext::GetNextEventDate(TypeActivity type, platform::DateTime date) const {
  switch (type) {
    case TypeActivity::BattlePassChristmas:
      return GetBattlePass(type).As<Christmas>()->GetNextHolidayDate(date, Calendar());
    case TypeActivity::EasterPreparations:
      return GetBattlePass(type).As<EasterPreparations>()->GetNextEasterDate(date, Calendar());
    case TypeActivity::Halloween:
      return GetBattlePass(type).As<Halloween>()->GetNextHalloweenDate(date);
    default:
      // IsInDateRange can say false for such a kind, but here there is no date to return.
      throw std::invalid_argument("Activity has no calendar date (parameter 'type')");
  }
}

}  // namespace game::events
