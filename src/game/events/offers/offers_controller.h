#pragma once

#include "engine/assets/assets.h"
#include "game/events/offers/offer_settings.h"
#include "game/prelude.h"

namespace game::events {

class OfferSettings;

// The catalogue of everything that is sold for money. It knows nothing of what the player has bought. Lists are in the
// catalogue's order, and sorting keeps that order among equals.
class OffersController : public Settings {
 public:
  using OfferList = std::vector<Ref<OfferSettings>>;

  static void Describe(Fields<OffersController>& fields);
  static Ref<OffersController> Load();

  // An unknown sku is an assertion, and gives none.
  Ref<OfferSettings> GetOfferBySky(std::string_view sku) const;
  // What is registered with the app stores: all but the test offers.
  OfferList GetOffers() const;
  OfferList GetOffersByType(TypeOffer typeOffer) const;
  OfferList GetOffersByMarker(std::string_view marker) const;
  static OfferList SortingByDefaultPrice(OfferList offers);
  OfferList GetOffersSortedByPriceInDollars(TypeOffer typeOffer, bool byDescending) const;

  // The offers below and above a price, the nearest first. The last offer of the kind is never among them.
  OfferList GetCheapOffers(TypeOffer typeOffer, float priceInDollars) const;
  OfferList GetExpensiveOffers(TypeOffer typeOffer, float priceInDollars) const;
  // 0 for a player who has bought nothing.
  float GetPriceInDollarsLastPurchasedOffer() const;

  void OnGameQuit();

 private:
  OfferList GetOffersBeyondPrice(TypeOffer typeOffer, float priceInDollars, bool areCheaper) const;

  OfferList _offerSettings;
};

}  // namespace game::events
