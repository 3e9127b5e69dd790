/*
 * Decides when timed activities start on their own. Ten merges since the last reset open a gate,
 * and once the screen has gone untouched for three seconds the short, middle and long rotations
 * each get a try. The start and end handlers reset the merge counter of the main field, whose
 * event closes the gate again, and the end handlers also set the delay before the next activity of
 * that length. `OnUpdate` has to run every frame, since it both notices touches and retries a
 * start that was waiting for the player to pause. Forced starts from outside go past the gate and
 * the delays.
 */
#include "game/events/activities_controller.h"

#include <algorithm>
#include <array>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/events/long_activity_context.h"
#include "game/events/long_activity_rotation.h"
#include "game/events/scheduled_activities.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "platform/clock.h"
#include "platform/services.h"

namespace game::events {
namespace {

using enum TypeActivity;
using Kinds = std::span<const TypeActivity>;

// Holds the names of forced activities already picked, joined by '|'; the other three flags hold
// the last pick of each rotation.
constexpr std::string_view kForceFlagName = "force_activity";
constexpr std::string_view kShortsFlagName = "last_shorts_activity";
constexpr std::string_view kMiddleFlagName = "last_middle_activity";
constexpr std::string_view kLongFlagName = "last_long_activity";

// In seconds: 12 hours, 36 hours and 7 days.
constexpr double kDelayBetweenShortActivities = 43200;
constexpr double kDelayBetweenMiddleActivities = 129600;
constexpr double kDelayBetweenLongActivities = 604800;
constexpr double kDelayBeforeActivityAfterTouch = 3;
constexpr int kMergesBeforeActivity = 10;

// Each gets one pick ahead of its turn. Neither order below contains it, so with these lists
// `GetNextTypeActivity` finds nothing forced, and the pending state is of use only through the
// long rotation's context.
constexpr std::array kForceActivities{NewMoon};
constexpr std::array kOrderShortActivities{Dig,     CastleJourney,     KnightsTournament,
                                           Academy, ArchersTournament, JumpingContestTournament};
constexpr std::array kOrderMiddleActivities{CraftsFair, SummerHarvest, MinstrelFestival};

// In the order in which they are asked whether they run.
constexpr std::array kMergeActivities{SummerHarvest, CraftsFair, MinstrelFestival};
constexpr std::array kBattlePasses{BattlePassChristmas, EasterPreparations, Halloween, FoolsKing, NewMoon};

bool Contains(Kinds kinds, TypeActivity type) {
  return std::ranges::find(kinds, type) != kinds.end();
}

// If several run, the one listed first is given.
TypeActivity FirstRunning(Kinds kinds) {
  const auto running = std::ranges::find_if(kinds, ScheduledActivities::IsRunning);
  return running == kinds.end() ? None : *running;
}

// A flag that names no known type reads as `None`. Types are stored by name, so renaming an
// enumerator makes a rotation lose its place, while reordering them does not.
TypeActivity ReadLast(std::string_view flagName) {
  return ParseEnum<TypeActivity>(Player().GetFlagString(flagName)).value_or(None);
}

void WriteLast(std::string_view flagName, TypeActivity type) {
  Player().SetFlag(flagName, EnumName(type));
}

}  // namespace

// Gives the long rotation its view of the player, the clock and the running activities, so that
// the rotation itself depends only on the interface. Being nested, it may call the controller's
// private methods. The controller owns it, so the reference stays valid.
class ActivitiesController::GameLongActivityContext : public LongActivityContext {
 public:
  explicit GameLongActivityContext(ActivitiesController& owner) : _owner(owner) {}

  platform::DateTime Now() const override { return platform::Get().clock.LocalNow(); }
  int Level() const override { return Player().userLevel; }
  profile::Christianity Calendar() const override { return profile::CountryCode::GetChristianityByRegion(); }
  TypeActivity LastActivity() const override { return ReadLast(kLongFlagName); }
  void SetLastActivity(TypeActivity type) override { WriteLast(kLongFlagName, type); }
  double Cooldown() const override { return Player().delayBetweenLongActivities; }
  bool HasActiveBattlePass() const override { return _owner.GetActiveBattlePassTypeActivity() != None; }
  Ref<BattlePass> GetBattlePass(TypeActivity type) const override { return ScheduledActivities::GetBattlePass(type); }
  bool IsForcePending(TypeActivity type) const override { return _owner.CheckNeedForceStartActivity(type); }
  void MarkForceStarted(TypeActivity type) override { _owner.TryAddForceActivity(type); }
  void Generate(TypeActivity type) override { ScheduledActivities::Start(type); }
  void SetCooldown(double seconds, TypeActivity /*reason*/) override { Player().SetDelayBetweenLongActivity(seconds); }

 private:
  ActivitiesController& _owner;
};

// The counter's present value is the baseline, so merges made earlier do not count. The touch time
// starts at now, so the controller does not take the game for idle in its first three seconds.
ActivitiesController::ActivitiesController()
    : _lastCountMergeActions(Player().GetMainGameField().GetCountMergeActions()),
      _lastTouchTime(Time::UnscaledNow()),
      _longActivityContext(std::make_unique<GameLongActivityContext>(*this)) {
  profile::GameFields::MainGameField& board = Player().GetMainGameField();
  board.OnIncrementCountMergeActions.Add({this, &ActivitiesController::OnIncrementCountMergeActions});
  board.OnRefreshCountMergeActions.Add({this, &ActivitiesController::OnRefreshCountMergeActions});
}

ActivitiesController::~ActivitiesController() = default;

void ActivitiesController::OnUpdate() {
  UpdateLastTouchTime();
  if (_waitIdleForUpdateActivities && IsIdle()) UpdateActivities();
}

void ActivitiesController::UpdateActivities() {
  UpdateLastTouchTime();
  // While the gate is closed, the waiting flag is left as it was; if it is still set, `OnUpdate`
  // comes back here and leaves again at this line.
  if (!_wasTenMergers) return;
  // With the player still touching, the attempt is remembered, and `OnUpdate` repeats it once
  // three quiet seconds have passed, without needing another merge.
  _waitIdleForUpdateActivities = !IsIdle();
  if (_waitIdleForUpdateActivities) return;

  // A start closes the merge gate, so each rotation looks at it again.
  TryActivateShortsActivity();
  TryActivateMiddleActivity();
  TryActivateLongActivity();
}

void ActivitiesController::UpdateLastTouchTime() {
  if (Input::TouchCount() > 0) _lastTouchTime = Time::UnscaledNow();
}

bool ActivitiesController::IsIdle() const {
  return Time::UnscaledNow() - _lastTouchTime >= kDelayBeforeActivityAfterTouch;
}

void ActivitiesController::OnIncrementCountMergeActions() {
  const int merges = Player().GetMainGameField().GetCountMergeActions() - _lastCountMergeActions;
  // From a baseline of 37 the gate opens at 47. It then stays open until the counter is reset, and
  // each further merge makes another attempt.
  if (merges >= kMergesBeforeActivity) _wasTenMergers = true;
  if (_wasTenMergers) UpdateActivities();
}

void ActivitiesController::OnRefreshCountMergeActions() {
  _wasTenMergers = false;
  // The baseline is read back from the field, so this holds whatever value the reset leaves there.
  _lastCountMergeActions = Player().GetMainGameField().GetCountMergeActions();
}

void ActivitiesController::OnStartActivity() {
  Player().GetMainGameField().RefreshCountMergeActions();
}

void ActivitiesController::OnEndShortActivity() {
  Player().GetMainGameField().RefreshCountMergeActions();
  // Set at the end of an activity, so the delay is the gap between two activities and does not
  // include their length.
  Player().SetDelayBetweenShortActivity(kDelayBetweenShortActivities);
}

void ActivitiesController::OnEndMiddleActivity() {
  Player().GetMainGameField().RefreshCountMergeActions();
  Player().SetDelayBetweenMiddleActivity(kDelayBetweenMiddleActivities);
}

void ActivitiesController::OnEndLongActivity() {
  Player().GetMainGameField().RefreshCountMergeActions();
  Player().SetDelayBetweenLongActivity(kDelayBetweenLongActivities);
}

void ActivitiesController::TryActivateShortsActivity() {
  if (_wasTenMergers && Player().delayBetweenShortActivities <= 0) RunRotation(kOrderShortActivities, kShortsFlagName);
}

void ActivitiesController::TryActivateMiddleActivity() {
  if (_wasTenMergers && Player().delayBetweenMiddleActivities <= 0) {
    RunRotation(kOrderMiddleActivities, kMiddleFlagName);
  }
}

void ActivitiesController::TryActivateLongActivity() {
  // The delay is not tested here as in the two methods above; the rotation can read it through
  // `Cooldown`.
  if (_wasTenMergers) LongActivityRotation::Run(*_longActivityContext);
}

// One pick more than a full turn, so the rotation moves on by one place even while nothing is available.
void ActivitiesController::RunRotation(Kinds order, std::string_view flagName) {
  // With the middle order and `CraftsFair` last, the picks are `SummerHarvest`,
  // `MinstrelFestival`, `CraftsFair` and `SummerHarvest` again, which the flag then keeps. Once a
  // start leaves one of them running, the loop ends, so a rotation has one at a time.
  for (size_t pick = 0; pick <= order.size() && FirstRunning(order) == None; ++pick) {
    const TypeActivity type = GetNextTypeActivity(order, flagName);
    if (ScheduledActivities::IsAvailable(type)) ScheduledActivities::Start(type);
  }
}

TypeActivity ActivitiesController::GetNextTypeActivity(Kinds order, std::string_view flagName) {
  const auto forced =
      std::ranges::find_if(order, [this](TypeActivity type) { return CheckNeedForceStartActivity(type); });
  const TypeActivity next = forced != order.end() ? *forced : ScheduledActivities::After(ReadLast(flagName), order);
  // Written before anyone knows whether the type is available, so an unavailable one is passed
  // over instead of being picked again.
  WriteLast(flagName, next);
  // Marked at the pick; otherwise the same forced type would come up on every following pick and
  // block the rest of the order.
  if (forced != order.end()) TryAddForceActivity(next);
  return next;
}

bool ActivitiesController::CheckNeedForceStartActivity(TypeActivity type) const {
  // Whole names are compared, without regard to ASCII case, so a name that is part of a longer one
  // does not match.
  const std::vector<std::string> picked = Split(AsciiLower(Player().GetFlagString(kForceFlagName)), '|');
  return Contains(kForceActivities, type) && std::ranges::count(picked, AsciiLower(EnumName(type))) == 0;
}

void ActivitiesController::TryAddForceActivity(TypeActivity type) {
  // Other types are ignored, so a caller may pass whatever it has just started.
  if (!Contains(kForceActivities, type)) return;
  const std::string picked = Player().GetFlagString(kForceFlagName);
  Player().SetFlag(kForceFlagName, picked.empty() ? EnumName(type) : picked + '|' + EnumName(type));
}

void ActivitiesController::TryActivateForceActivity(TypeActivity type) {
  // Neither the merge gate, the delays nor `IsAvailable` are consulted; only a running activity
  // stands in the way.
  if (CheckForceActivityBlockedByActiveActivity(type) || ScheduledActivities::IsRunning(type)) return;
  ScheduledActivities::Start(type);
}

bool ActivitiesController::CheckForceActivityBlockedByActiveActivity(TypeActivity type) const {
  TypeActivity running = None;
  // The three groups share no type, so at most one of these lines applies. A type outside all of
  // them leaves `None` and is not blocked.
  if (Contains(kOrderShortActivities, type)) running = GetActiveShortTypeActivity();
  if (IsBattlePassActivity(type)) running = GetActiveBattlePassTypeActivity();
  if (IsMergeActivity(type)) running = GetActiveMergeTypeActivity();
  // The same type already running is no conflict and gives no warning; the caller tests for that
  // itself.
  if (running == None || running == type) return false;

  shell::Log::Warning("Can't force activate {0}. Activity {1} is already active.", EnumName(type), EnumName(running));
  return true;
}

TypeActivity ActivitiesController::GetActiveShortTypeActivity() const {
  return FirstRunning(kOrderShortActivities);
}

TypeActivity ActivitiesController::GetActiveMergeTypeActivity() const {
  return FirstRunning(kMergeActivities);
}

TypeActivity ActivitiesController::GetActiveBattlePassTypeActivity() const {
  return FirstRunning(kBattlePasses);
}

bool ActivitiesController::IsBattlePassActivity(TypeActivity type) {
  return Contains(kBattlePasses, type);
}

bool ActivitiesController::IsMergeActivity(TypeActivity type) {
  return Contains(kMergeActivities, type);
}

}  // namespace game::events
