/*
 * Decides on each call whether a pass starts, and which. A running pass ends the call at once;
 * otherwise a holiday may start even during the cooldown, or a near one may lengthen it, and the
 * ordinary picks begin once no cooldown is left. The last activity, kept by the context, steers
 * both the holidays and the turns.
 */
#include "game/events/long_activity_rotation.h"

#include <array>

#include "game/events/battle_pass/battle_pass.h"
#include "game/events/long_activity_context.h"
#include "game/events/scheduled_activities.h"

namespace game::events::LongActivityRotation {
namespace {

using platform::DateTime;

constexpr std::array kOrderLongActivities{TypeActivity::FoolsKing, TypeActivity::NewMoon};
constexpr std::array kOrderLongActivitiesByDate{TypeActivity::Halloween, TypeActivity::BattlePassChristmas,
                                                TypeActivity::EasterPreparations};

bool TryActivateLongBattlePass(LongActivityContext& context, TypeActivity type) {
  if (!context.IsAvailable(type)) return false;
  context.Generate(type);
  return true;
}

// A holiday that was the last to be picked is not picked again, so it runs once in its window.
TypeActivity GetNextLongTypeActivityByDate(const LongActivityContext& context) {
  for (const TypeActivity type : kOrderLongActivitiesByDate) {
    if (type == context.LastActivity()) continue;
    // Halloween must be fully available, the others just in their dates, so a holiday returned
    // here can still be refused by TryActivateLongBattlePass.
    if (type == TypeActivity::Halloween ? context.IsAvailable(type) : context.IsInDateRange(type)) return type;
  }
  return TypeActivity::None;
}

bool TryActivateLongActivityByDate(LongActivityContext& context) {
  const TypeActivity type = GetNextLongTypeActivityByDate(context);
  if (!TryActivateLongBattlePass(context, type)) return false;
  // Written after the start, since a refused holiday must not count as having run.
  context.SetLastActivity(type);
  context.SetCooldown(0, type);
  return true;
}

bool TryExtendLongActivityCooldownForDateBattlePass(LongActivityContext& context) {
  const DateTime now = context.Now();
  for (const TypeActivity type : kOrderLongActivitiesByDate) {
    if (type == context.LastActivity()) continue;
    const DateTime holiday = context.GetNextEventDate(type, now);
    const DateTime windowStart = BattlePass::GetStartRangeDate(holiday);
    if (now < context.GetBattlePass(type)->GetDeadZoneStartDate(holiday) || now.Date() >= windowStart) continue;

    // Runs to a day past the window's start: from 18 December 12:00 to a window opening on 20
    // December 00:00 that is 2.5 days, or 216000 seconds. A longer cooldown is left alone.
    const double seconds = windowStart.AddDays(1).SecondsSince(now);
    if (context.Cooldown() >= seconds) continue;
    context.SetCooldown(seconds, type);
    return true;
  }
  return false;
}

TypeActivity TakeForced(LongActivityContext& context, std::span<const TypeActivity> order) {
  for (const TypeActivity type : order) {
    if (!context.IsForcePending(type)) continue;
    context.MarkForceStarted(type);
    return type;
  }
  return TypeActivity::None;
}

TypeActivity GetNextLongTypeActivity(LongActivityContext& context) {
  const TypeActivity byDate = GetNextLongTypeActivityByDate(context);
  // An available Halloween goes ahead even of forced passes, whose marks are then left untouched.
  TypeActivity next = byDate == TypeActivity::Halloween ? byDate : TakeForced(context, kOrderLongActivities);
  if (next == TypeActivity::None) next = TakeForced(context, kOrderLongActivitiesByDate);
  if (next == TypeActivity::None) next = byDate;
  if (next == TypeActivity::None) next = ScheduledActivities::After(context.LastActivity(), kOrderLongActivities);
  // Recorded before the pass is tried, so that after a refusal the next pick moves on from this
  // one.
  context.SetLastActivity(next);
  return next;
}

}  // namespace

void Run(LongActivityContext& context) {
  if (context.HasActiveBattlePass() || TryActivateLongActivityByDate(context)) return;
  if (TryExtendLongActivityCooldownForDateBattlePass(context) || context.Cooldown() > 0) return;

  constexpr size_t kCountKinds = kOrderLongActivities.size() + kOrderLongActivitiesByDate.size();
  // Two ordinary kinds and three holidays make 5, so at most 6 picks; without a bound, refusals
  // could keep the loop going.
  for (size_t pick = 0; pick <= kCountKinds && !context.HasActiveBattlePass(); ++pick) {
    TryActivateLongBattlePass(context, GetNextLongTypeActivity(context));
  }
}

}  // namespace game::events::LongActivityRotation
