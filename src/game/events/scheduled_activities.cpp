/*
 * Turns a kind of activity and one of three requests into a call on the object that stands behind
 * that kind. The public functions pass their request to one switch, which finds the object and
 * hands it to a template together with the member functions that answer for its class. Kinds
 * without a case of their own are tried as battle passes. Nothing is stored here: objects are
 * fetched anew at each call. The step to the next kind in the rotation is a separate, pure
 * function.
 */
#include "game/events/scheduled_activities.h"

#include <algorithm>

#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/profile/user.h"
#include "game/side_events/academy/academy.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/tournaments/tournaments_controller.h"

namespace game::events::ScheduledActivities {
namespace {

enum class Request { IsRunning, IsAvailable, Start };

// The check for a running activity and the start have different names in different classes, so
// they come in as member pointers. `IsAvailable` is called by name, so a class used here must have
// it under that name.
template <class Activity>
bool Ask(Activity& activity, Request request, auto isRunning, auto start) {
  if (request == Request::IsRunning) return (activity.*isRunning)();
  if (request == Request::IsAvailable) return activity.IsAvailable();
  (activity.*start)();
  // Whatever the start function returns is dropped, so true here does not prove that the activity
  // has started.
  return true;
}

template <class Activity>
bool AskEvent(Activity& activity, Request request) {
  return Ask(activity, request, &Activity::IsActive, &Activity::Generate);
}

template <class Tournament>
bool AskTournament(Tournament& tournament, Request request) {
  return Ask(tournament, request, &Tournament::IsActiveTournament, &Tournament::TryToActivateTournament);
}

auto& Tournaments() {
  return tournaments::TournamentsController::Instance()->localTournaments;
}

bool Ask(TypeActivity type, Request request) {
  switch (type) {
    case TypeActivity::Academy:
      return Ask(Player().Academy(), request, &side_events::Academy::IsActive, &side_events::Academy::ActiveMode);
    case TypeActivity::Dig:
      return AskEvent(*side_events::ArmorActivitiesController::Instance()->dig, request);
    case TypeActivity::KnightsTournament:
      return AskTournament(*Tournaments().knightsTournament, request);
    case TypeActivity::ArchersTournament:
      return AskTournament(*Tournaments().archersTournament, request);
    case TypeActivity::JumpingContestTournament:
      return AskTournament(*Tournaments().jumpingContestTournament, request);
    case TypeActivity::SummerHarvest:
      return AskEvent(MergeActivitiesController::Instance()->SummerHarvest(), request);
    case TypeActivity::CraftsFair:
      return AskEvent(MergeActivitiesController::Instance()->CraftsFair(), request);
    case TypeActivity::MinstrelFestival:
      return AskEvent(MergeActivitiesController::Instance()->MinstrelFestival(), request);
    default:
      // The castle journey keeps its place in the rotation, but never starts.
      const Ref<BattlePass> pass = GetBattlePass(type);
      // Without a pass the answer is false to each request, and a start does nothing.
      return pass && AskEvent(*pass, request);
  }
}

}  // namespace

bool IsRunning(TypeActivity type) {
  return Ask(type, Request::IsRunning);
}

bool IsAvailable(TypeActivity type) {
  return Ask(type, Request::IsAvailable);
}

void Start(TypeActivity type) {
  Ask(type, Request::Start);
}

// The switch in `Ask` falls back on this function, so a new pass needs a case here and none there.
Ref<BattlePass> GetBattlePass(TypeActivity type) {
  const Ref<BattlePassActivitiesController> passes = BattlePassActivitiesController::Instance();
  switch (type) {
    case TypeActivity::BattlePassChristmas:
      return *passes->christmas;
    case TypeActivity::EasterPreparations:
      return *passes->easterPreparations;
    case TypeActivity::FoolsKing:
      return *passes->foolsKing;
    case TypeActivity::NewMoon:
      return *passes->newMoon;
    case TypeActivity::Halloween:
      return *passes->halloween;
    default:
      return nullptr;
  }
}

// `order` must not be empty, since its first element is read when there is no next one. With the
// order A, B, C, a `last` of B gives C, while C or an unlisted kind gives A. The search stops at
// the first match, so a kind listed twice would go on from its first place.
TypeActivity After(TypeActivity last, std::span<const TypeActivity> order) {
  auto next = std::ranges::find(order, last);
  // The end test must come first: `++next` may run only on a found element, and it also moves the
  // iterator on for the final `*next`.
  return next == order.end() || ++next == order.end() ? order.front() : *next;
}

}  // namespace game::events::ScheduledActivities
