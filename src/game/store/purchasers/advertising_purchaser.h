#pragma once

#include "game/prelude.h"
#include "game/store/purchasers/i_purchaser.h"

namespace game::store {

// Sells offers for rewarded advertisements, one view at a time; every view but the last ends as a failed purchase. The
// game never chooses it by itself.
class AdvertisingPurchaser : public IPurchaser {
 public:
  TypePurchaser GetTypePurchaser() const override { return TypePurchaser::Advertising; }
  bool IsInitialized() const override { return true; }
  void BuyProduct(const std::string& sku) override;

 private:
  void OnAdvertisementClosed(const std::string& sku, bool wasRewarded);
};

}  // namespace game::store
