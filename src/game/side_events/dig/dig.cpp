/*
 * Adds to the armour activity its level gate, its settings asset and its reports to analytics and
 * the activities controller. OnGenerate grants the first moves and announces the start, OnFinished
 * reports the outcome, and TryDisable ends a finished run and withdraws its store offer.
 */
#include "game/side_events/dig/dig.h"

#include "engine/core/fields.h"
#include "game/events/activities_controller.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/store/offers/offers.h"

namespace game::side_events {
namespace {

constexpr int kFirstLevel = 218;
constexpr int kStartingMoves = 3;

}  // namespace

void Dig::Describe(Fields<Dig>& fields) {
  fields.Base<ArmorActivity>();
}

bool Dig::IsAvailable() const {
  return Player().userLevel >= kFirstLevel;
}

Ref<ArmorSettings> Dig::GetArmorSettings() const {
  return Assets::Load<ArmorSettings>("Data/ArmorActivities/Dig/DigSettings");
}

void Dig::OnGenerate() {
  SetMoveCount(kStartingMoves);
  App().ActivitiesController().OnEnableDig();
  Analytics().CustomEvent("dig_start");
}

void Dig::OnFinished() {
  // A full win sends this event alone. Otherwise two events follow, with the stage counted from 1:
  // boardId 2 is reported as stage 3.
  if (GetIsFullyCompleted()) return Analytics().CustomEvent("dig_win");
  Analytics().CustomEvent("dig_lose", "stage", boardId + 1);
  // The blank is part of the name under which the event is collected.
  Analytics().CustomEvent("dig_lose_move_count ", "move_count", moveCount);
}

void Dig::TryDisable() {
  if (typeState != TypeState::Finished) return;
  Refresh();
  SetTypeState(TypeState::Disable);
  App().ActivitiesController().OnDisableDig();
  store::Offers& offers = Player().Offers();
  // The offer may be absent, so it is looked up before it is removed.
  if (const store::Offers::Offer offer = offers.GetOfferByName(store::Offers::DigName)) offers.RemoveOffer(offer);
}

void Dig::Assert(std::string_view message) const {
  shell::Log::AssetBox("Dig {}", message);
}

}  // namespace game::side_events
