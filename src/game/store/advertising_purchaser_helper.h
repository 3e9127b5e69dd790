#pragma once

#include "game/prelude.h"

namespace game::store::AdvertisingPurchaserHelper {

// The profile flag that counts the advertisements watched towards an offer.
std::string GetFlagName(const std::string& sku);
int GetPriceInAdViews(const std::string& sku);
int GetCurrentCountOfAdViews(const std::string& sku);
void IncrementCountOfAdViews(const std::string& sku);
// Whether the views have reached the price.
bool IsPurchaseAccepted(const std::string& sku);
void ConsumePurchase(const std::string& sku);

}  // namespace game::store::AdvertisingPurchaserHelper
