/*
 * Lets an offer be paid for with watched advertisements: views add up in a player flag named after
 * the sku, are compared with half the offer's price, and go back to zero when the purchase is
 * used.
 */
#include "game/store/advertising_purchaser_helper.h"

#include "game/events/offers/offers_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"

namespace game::store::AdvertisingPurchaserHelper {

std::string GetFlagName(const std::string& sku) {
  return "advertising_store_" + sku;
}

int GetPriceInAdViews(const std::string& sku) {
  const auto offer = App().OffersController().GetOfferBySky(sku);
  // The half is cut to a whole number: a price of 5 asks for 2 views.
  return offer ? offer->DefaultPrice() / 2 : 0;
}

int GetCurrentCountOfAdViews(const std::string& sku) {
  return Player().GetFlagInt(GetFlagName(sku));
}

void IncrementCountOfAdViews(const std::string& sku) {
  Player().AddDeltaToFlag(GetFlagName(sku), 1);
}

bool IsPurchaseAccepted(const std::string& sku) {
  return GetCurrentCountOfAdViews(sku) >= GetPriceInAdViews(sku);
}

void ConsumePurchase(const std::string& sku) {
  // Views beyond the price are dropped too, not carried over.
  Player().SetFlag(GetFlagName(sku), 0);
}

}  // namespace game::store::AdvertisingPurchaserHelper
