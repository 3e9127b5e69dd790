/*
 * Takes a viewed advertisement as payment. BuyProduct fails at once if none is ready; otherwise
 * the answer waits for the advertisement to close.
 */
#include "game/store/purchasers/advertising_purchaser.h"

#include "game/profile/advertising/advertising_manager.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/store/advertising_purchaser_helper.h"
#include "game/store/purchases_manager.h"

namespace game::store {

void AdvertisingPurchaser::BuyProduct(const std::string& sku) {
  shell::Log::Message("[AdvertisingPurchaser] BuyProduct {}", sku);
  profile::AdvertisingManager& advertising = App().AdvertisingManager();
  if (!advertising.IsRewardedAdReady()) return _manager->OnPurchaseFailed(sku);
  advertising.ShowRewardedAd({}, "store",
                             {this, [this, sku](bool wasRewarded) { OnAdvertisementClosed(sku, wasRewarded); }});
}

void AdvertisingPurchaser::OnAdvertisementClosed(const std::string& sku, bool wasRewarded) {
  // The view is counted before the test, so the one just watched can complete the payment. An
  // accepted payment is consumed before completion is reported, so its views do not pay for the
  // next purchase.
  if (wasRewarded) AdvertisingPurchaserHelper::IncrementCountOfAdViews(sku);
  if (!wasRewarded || !AdvertisingPurchaserHelper::IsPurchaseAccepted(sku)) return _manager->OnPurchaseFailed(sku);
  AdvertisingPurchaserHelper::ConsumePurchase(sku);
  _manager->OnPurchaseComplete(sku);
}

}  // namespace game::store
