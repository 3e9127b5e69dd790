/*
 * Keeps the state of the daily offer: the step in the price list, whether the free item was taken,
 * and the date of the last refresh. UpdateTime compares that date with today and starts a new day
 * through Refresh, which announces it with OnRefresh. Items and prices come from the settings,
 * while the profile holds only the player's progress.
 */
#include "game/store/offer_of_the_day.h"

#include <utility>

#include "engine/core/class_registry.h"
#include "game/board/settings/item_settings.h"
#include "game/profile/user.h"
#include "game/shell/helpers/today.h"
#include "game/shell/log.h"
#include "game/shell/settings/required_settings.h"

namespace game::store {
namespace {

constexpr int kFallbackCost = 10;

}  // namespace

REGISTER_CLASS(OfferOfTheDaySetting);

void OfferOfTheDaySetting::Describe(Fields<OfferOfTheDaySetting>& fields) {
  fields.Required("_paidOffer", &OfferOfTheDaySetting::_paidOffer);
  fields.Required("_freeOffer", &OfferOfTheDaySetting::_freeOffer);
  fields.Required("_costPaidOffer", &OfferOfTheDaySetting::_costPaidOffer);
}

int OfferOfTheDaySetting::GetCostPaidOfferByIndex(int index) const {
  // The index comes from the saved state and the list from the settings, so the two may disagree.
  // A saved index of 4 with three prices is reported and costs 10.
  if (index >= 0 && index < GetCountCostPaidOffer()) return _costPaidOffer[static_cast<size_t>(index)];
  shell::Log::MessageBox("OfferOfTheDaySetting: GetCostPaidOfferByIndex: index {} is out of range", index);
  return kFallbackCost;
}

void OfferOfTheDay::Describe(Fields<OfferOfTheDay>& fields) {
  fields.Optional("currentIndexCostPaidOffer", &OfferOfTheDay::currentIndexCostPaidOffer);
  fields.Optional("freeRewardHasBeenTakenAway", &OfferOfTheDay::freeRewardHasBeenTakenAway);
  fields.Optional("lastRefreshDate", &OfferOfTheDay::lastRefreshDate);
}

bool OfferOfTheDay::IsAvailable() const {
  return Player().userLevel >= _startAfterUserLevel;
}

void OfferOfTheDay::UpdateTime() {
  // Below the required level the date is left alone, so a new player's first day begins with the
  // first call after reaching that level.
  if (!IsAvailable()) return;
  const std::string today = shell::TodayText();
  if (today == lastRefreshDate) return;
  // The exchange stores today and returns the old date. An empty old date means there was no
  // earlier day, so there is nothing to reset and no event is raised.
  const bool isFirstDay = std::exchange(lastRefreshDate, today).empty();
  Player().Save(true);
  if (!isFirstDay) Refresh();
}

void OfferOfTheDay::Refresh() {
  // Both fields are reset before the event, because its listeners read them to update the cards.
  currentIndexCostPaidOffer = 0;
  freeRewardHasBeenTakenAway = false;
  OnRefresh.Raise();
}

const OfferOfTheDaySetting& OfferOfTheDay::GetOfferOfTheDaySetting() const {
  return shell::LoadRequiredSettings<OfferOfTheDaySetting>("Data/OfferOfTheDay/OfferOfTheDaySetting");
}

int OfferOfTheDay::GetCostPaidOffer() const {
  return GetOfferOfTheDaySetting().GetCostPaidOfferByIndex(currentIndexCostPaidOffer);
}

void OfferOfTheDay::TryIncrementCostPaidOffer() {
  // The price stays at the last entry once it is reached: with three prices the index goes 0, 1, 2
  // and then remains 2.
  if (currentIndexCostPaidOffer >= GetOfferOfTheDaySetting().GetCountCostPaidOffer() - 1) return;
  ++currentIndexCostPaidOffer;
  Player().Save(true);
}

void OfferOfTheDay::SetFreeRewardHasBeenTakenAway(bool value) {
  freeRewardHasBeenTakenAway = value;
  if (value) OnTakeFreeReward.Raise();
  Player().Save(true);
}

}  // namespace game::store
