/*
 * Keeps the list of special offers through their whole life: events in the game create them, the
 * clock runs them down, and they are taken out once bought or expired. Creation ends in AddOffer
 * and removal in RemoveOffer, which both save the profile before they raise their event. An
 * expired offer stays listed until its page has been seen and the store closed; UpdateLastChanges
 * marks that, and the next UpdateTime removes it. Offers are shared pointers, so a page or a
 * payment callback can hold one that has left the list.
 */
#include "game/store/offers/offers.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/helpers/today.h"
#include "game/shell/log.h"
#include "game/side_events/journey/board_activities_controller.h"
#include "game/store/store_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "platform/random_id.h"

namespace game::store {
namespace {

constexpr int kStarterPackLevel = 115;
constexpr double kStarterPackTime = 7200;
constexpr double kEnergyPackTime = 3600;
// MakeOffer turns this value into the unlimited flag. The countdown leaves it as it is, because it
// touches only times above 0.
constexpr double kNoTimeLimit = -1;
constexpr int kInterstitialsPerReminder = 5;
constexpr float kOpenDelay = 0.4f;

// Writes the fields directly and not through the setters, so nothing is saved until AddOffer has
// put the finished offer in the list.
Offers::Offer MakeOffer(std::string_view name, std::string_view sku, double time) {
  auto offer = std::make_shared<OfferData>();
  offer->nameOffer = name;
  offer->sku = sku;
  offer->remainingTime = time;
  offer->unlimited = time == kNoTimeLimit;
  return offer;
}

// The sku is written, and the profile saved, only if it differs from the expected one.
void MendSku(OfferData& offer, std::string_view sku) {
  if (offer.sku == sku) return;
  shell::Log::Assert("the offer {} was saved with the sku {}", offer.nameOffer, offer.sku);
  offer.SetSku(std::string(sku));
}

}  // namespace

void Offers::Describe(Fields<Offers>& fields) {
  fields.Optional("offers", &Offers::offers);
  fields.Optional("lastOpenOfferName", &Offers::lastOpenOfferName);
  fields.Optional("historyOffers", &Offers::historyOffers);
  fields.Optional("lastDateEnergyPack", &Offers::lastDateEnergyPack);
}

void Offers::ValidationOffers() {
  for (const Offer& offer : offers) {
    if (offer->nameOffer == StarterPackName) MendSku(*offer, StarterPackSku);
    if (offer->nameOffer == DigName) MendSku(*offer, DigSku);
  }
}

// Time stops at 0: with 5 left and 8 gone by, the offer keeps 0 and not -3. The removal comes
// after the countdown, so that it judges the new times.
void Offers::UpdateTime(double deltaTime, bool afterLoadGame, bool /*afterFocus*/) {
  // A damaged document may list nulls.
  if (afterLoadGame) std::erase(offers, nullptr);
  for (const Offer& offer : offers) {
    if (offer->remainingTime > 0) offer->remainingTime = std::max(offer->remainingTime - deltaTime, 0.0);
  }
  CheckNeedRemoveOffers();
}

// Both conditions are needed. An offer whose time is up but which has not had its last chance
// stays, and an unlimited one never counts as timed out.
void Offers::CheckNeedRemoveOffers() {
  RemoveWhere([](const OfferData& offer) { return offer.IsTimeUp() && offer.wasLastChance; });
}

// Returns a new list that shares the offers, so a caller can change the original list while it
// walks through this one.
Offers::OfferList Offers::Where(FunctionView<bool(const OfferData&)> test) const {
  OfferList found;
  for (const Offer& offer : offers) {
    if (test(*offer)) found.push_back(offer);
  }
  return found;
}

Offers::OfferList Offers::GetActiveOffers() const {
  return Where([](const OfferData& offer) { return offer.IsActive(); });
}

Offers::OfferList Offers::GetActiveLimitedOffers() const {
  return Where([](const OfferData& offer) { return offer.IsActive() && !offer.unlimited; });
}

Offers::OfferList Offers::GetLastChanceOffers() const {
  return Where([](const OfferData& offer) { return offer.IsWaitingForLastChance(); });
}

// Gives the first offer of that name, or null. It looks at the whole list, so an expired offer
// that still waits for its last chance is found too, and keeps a second one of its name from being
// created.
Offers::Offer Offers::GetOfferByName(std::string_view name) const {
  const auto found = std::ranges::find(offers, name, &OfferData::nameOffer);
  return found == offers.end() ? nullptr : *found;
}

bool Offers::CheckContainsOfferInHistory(std::string_view sku) const {
  return shell::ListExtensions::Contains(historyOffers, sku);
}

bool Offers::CheckHaveActiveOffersByTypeProduct(events::TypeProduct typeProduct) const {
  return std::ranges::any_of(offers, [&](const Offer& offer) { return offer->CheckHaveProduct(typeProduct); });
}

// The offer must not be null. Its sku goes into the history first, because the move into the list
// leaves the parameter empty.
void Offers::AddOffer(Offer offer) {
  historyOffers.push_back(offer->sku);
  offers.push_back(std::move(offer));
  Player().Save(true);
  OnAddOffer.Raise();
}

// A copy: the offer may be one of the list's own, and must live through the handlers of its removal.
void Offers::RemoveOffer(Offer offer) {  // NOLINT(performance-unnecessary-value-param)
  // An offer that is not in the list is reported, and then nothing is saved and no event is
  // raised.
  if (!shell::ListExtensions::TryRemove(offers, offer)) return shell::Log::Assert("the offer to remove is not listed");
  Player().Save(true);
  OnRemoveOffer.Raise();
}

// The matches are collected before the first removal, since RemoveOffer changes the list that the
// search walks through. They go from the back, so the newest match leaves first.
void Offers::RemoveWhere(FunctionView<bool(const OfferData&)> test) {
  for (OfferList doomed = Where(test); !doomed.empty(); doomed.pop_back()) RemoveOffer(doomed.back());
}

void Offers::RemoveCastleJourneyOffer() {
  RemoveWhere([](const OfferData& offer) { return offer.nameOffer == CastleJourneyName; });
}

void Offers::TryRemoveNoAds() {
  if (const Offer offer = GetOfferByName(NoAdsName)) RemoveOffer(offer);
}

void Offers::SetLastOpenOfferName(std::string name) {
  lastOpenOfferName = std::move(name);
  Player().Save(true);
}

// Only offers whose time is up are looked at. One that ran out without its page being seen keeps
// its last chance for another visit to the store.
void Offers::UpdateLastChanges() {
  for (const Offer& offer : GetLastChanceOffers()) {
    if (offer->wasShownAfterLastChance) offer->SetLastChance(true);
  }
}

// The history outlives the offer itself, which is what limits this pack to one per profile. Level
// 114 is still too low, and 115 is enough.
void Offers::CheckNeedCreateStarterPack() {
  if (CheckContainsOfferInHistory(StarterPackSku) || Player().IsPayer() || Player().userLevel < kStarterPackLevel)
    return;
  AddOffer(MakeOffer(StarterPackName, StarterPackSku, kStarterPackTime));
}

void Offers::CheckNeedCreateEnergyPack() {
  if (!Player().CheckBuyEnergy() || Player().countEnergy > 0 || CheckContainsOfferInActiveByName(EnergyPackName))
    return;
  const std::string today = shell::TodayText();
  if (today == lastDateEnergyPack) return;
  // Set before AddOffer, whose save then covers the date as well. Even if the pack is bought or
  // runs out, no second one appears on the same date.
  lastDateEnergyPack = today;
  AddOffer(MakeOffer(EnergyPackName, {}, kEnergyPackTime));
  TryOpenStoreDialog(kOpenDelay, EnergyPackName);
}

void Offers::CheckNeedCreateNoAds() {
  if (Player().IsPayer() || CheckContainsOfferInActiveByName(NoAdsName)) return;
  AddOffer(MakeOffer(NoAdsName, {}, kNoTimeLimit));
  TryOpenStoreDialog(kOpenDelay, NoAdsName);
}

// The offer is created first, so that the reminder can find it. A count of 10 leaves no remainder
// by 5 and asks for the store, while 12 leaves 2 and does not.
void Offers::OnShowInterstitialAd() {
  CheckNeedCreateNoAds();
  const bool isReminderDue = Player().GetFlagInt("count_show_interstitial") % kInterstitialsPerReminder == 0;
  if (isReminderDue && CheckContainsOfferInActiveByName(NoAdsName)) TryOpenStoreDialog(kOpenDelay, NoAdsName);
}

void Offers::CheckNeedCreateDig() {
  if (!CheckContainsOfferInActiveByName(DigName)) AddOffer(MakeOffer(DigName, DigSku, kNoTimeLimit));
}

// One offer belongs to one run. If the listed one carries the current run's id it stays, and
// otherwise it is replaced. The settings are checked before that, so the old offer is not dropped
// when there is nothing to put in its place.
void Offers::CheckNeedCreateCastleJourney() {
  const auto& journey = side_events::BoardActivitiesController::Instance()->castleJourney;
  if (!journey->CanPurchase()) return;
  const auto settings = journey->GetOfferSettings();
  if (!settings || settings->Sku().empty()) return;
  if (const Offer listed = GetOfferByName(CastleJourneyName)) {
    if (listed->boardRunId == journey->runId) return;
    RemoveOffer(listed);
  }
  const Offer offer = MakeOffer(CastleJourneyName, settings->Sku(), kNoTimeLimit);
  // Both ids are filled in before AddOffer, so that its save includes them.
  offer->boardRunId = journey->runId;
  offer->offerInstanceId = platform::RandomId();
  AddOffer(offer);
}

bool Offers::TryOpenStoreDialog(float delay, std::string_view offerName) {
  // The retry may run long after this call, when the text behind the view could be gone, so it
  // keeps a string of its own.
  const std::string name(offerName);
  const auto retry = [this, name] { return TryOpenStoreDialog(ui::DialogsController::kQueuedDelay, name); };
  if (Dialogs().QueueIfBusy({this, retry})) return false;
  if (const Ref<StoreDialog> dialog = Dialogs().CreateDialog(ui::TypeDialog::Store).As<StoreDialog>()) {
    dialog->LockFocusOnLastOpenOffer = true;
    dialog->Init();
    dialog->FocusOnOffer(name);
    dialog->Show(delay);
  }
  return true;
}

}  // namespace game::store
