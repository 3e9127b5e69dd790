/*
 * Answers questions about the catalogue by working on copies of its list, so the catalogue itself
 * keeps its order. Two local helpers filter and sort, and the queries pass them a test or a
 * direction. The price queries build on the query by kind: they pick the kind first, then the
 * price range, then the order. The lookup of a single sku stands apart and reports a miss as an
 * assertion.
 */
#include "game/events/offers/offers_controller.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/settings/required_settings.h"

namespace game::events {
namespace {

using Offer = Ref<OfferSettings>;
using OfferList = OffersController::OfferList;

constexpr std::string_view kTestMarker = "castle_journey_test";

// Takes the list by value, because several callers pass `_offerSettings` itself and erasing
// through a reference would empty the catalogue. An entry must not be none, since it is
// dereferenced here.
OfferList Filtered(OfferList offers, FunctionView<bool(const OfferSettings&)> keeps) {
  std::erase_if(offers, [&](const Offer& offer) { return !keeps(*offer); });
  return offers;
}

OfferList SortedByDollars(OfferList offers, bool byDescending) {
  // Negating the key keeps equal prices in their old order, which reversing a sorted list would
  // not. Prices 5, 2, 5 become -5, -2, -5, so both fives come first, in the order they had.
  std::ranges::stable_sort(offers, {}, [&](const Offer& offer) {
    return byDescending ? -offer->PriceInDollars() : offer->PriceInDollars();
  });
  return offers;
}

}  // namespace

REGISTER_CLASS(OffersController);

void OffersController::Describe(Fields<OffersController>& fields) {
  fields.Required("_offerSettings", &OffersController::_offerSettings);
}

Ref<OffersController> OffersController::Load() {
  return shell::LoadRequiredSettings<OffersController>("Data/OffersSettings/OffersController");
}

Ref<OfferSettings> OffersController::GetOfferBySky(std::string_view sku) const {
  for (const Offer& offer : _offerSettings) {
    if (offer->Sku() == sku) return offer;
  }
  shell::Log::Assert("the catalogue has no offer {}", sku);
  return nullptr;
}

OfferList OffersController::GetOffers() const {
  return Filtered(_offerSettings, [](const OfferSettings& offer) { return offer.Marker() != kTestMarker; });
}

OfferList OffersController::GetOffersByType(TypeOffer typeOffer) const {
  return Filtered(_offerSettings, [&](const OfferSettings& offer) { return offer.TypeOffer() == typeOffer; });
}

OfferList OffersController::GetOffersByMarker(std::string_view marker) const {
  return Filtered(_offerSettings, [&](const OfferSettings& offer) { return offer.Marker() == marker; });
}

OfferList OffersController::SortingByDefaultPrice(OfferList offers) {
  std::ranges::stable_sort(offers, {}, [](const Offer& offer) { return offer->DefaultPrice(); });
  return offers;
}

OfferList OffersController::GetOffersSortedByPriceInDollars(TypeOffer typeOffer, bool byDescending) const {
  return SortedByDollars(GetOffersByType(typeOffer), byDescending);
}

OfferList OffersController::GetCheapOffers(TypeOffer typeOffer, float priceInDollars) const {
  return GetOffersBeyondPrice(typeOffer, priceInDollars, true);
}

OfferList OffersController::GetExpensiveOffers(TypeOffer typeOffer, float priceInDollars) const {
  return GetOffersBeyondPrice(typeOffer, priceInDollars, false);
}

OfferList OffersController::GetOffersBeyondPrice(TypeOffer typeOffer, float priceInDollars, bool areCheaper) const {
  OfferList offers = GetOffersByType(typeOffer);
  if (offers.empty()) {
    shell::Log::Assert("the catalogue has no offer of the kind {}", EnumName(typeOffer));
    return {};
  }
  // The last offer goes before the price test, whatever it costs. With 1, 2, 5, 10 in that order
  // and a price of 5, the 10 is removed first: the cheaper offers come out as 2, 1 and the dearer
  // ones as an empty list.
  offers.pop_back();
  const auto isBeyond = [&](const OfferSettings& offer) {
    return areCheaper ? offer.PriceInDollars() < priceInDollars : offer.PriceInDollars() > priceInDollars;
  };
  return SortedByDollars(Filtered(offers, isBeyond), areCheaper);
}

float OffersController::GetPriceInDollarsLastPurchasedOffer() const {
  // Asking `IsPayer` first keeps the lookup, and its assertion, away from players without a
  // purchase. A payer whose sku has left the catalogue does assert, and gets 0.
  const Offer offer = Player().IsPayer() ? GetOfferBySky(Player().GetLastPurchaseSku()) : nullptr;
  return offer ? offer->PriceInDollars() : 0;
}

void OffersController::OnGameQuit() {
  for (const Offer& offer : _offerSettings) offer->OnGameQuit();
}

}  // namespace game::events
