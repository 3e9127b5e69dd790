#pragma once

#include "game/prelude.h"
#include "game/store/purchasers/i_purchaser.h"

namespace game::store {

class IPurchaser;

// The one way to buy an offer for money. It chooses the app store, runs one purchase at a time behind the wait dialog,
// and grants and records what was bought before it tells the buyer. The stores and the purchase under way outlive it.
class PurchasesManager : public Object {
 public:
  PurchasesManager() { InitPurchases(); }

  void OnUpdate();
  // `None` until the stores have started.
  TypePurchaser GetTypePurchaser() const;
  bool PurchaseProductsIsAvailable() const;
  // A call within half a second of the last is taken for a double tap, and gets neither callback.
  void BuyProduct(const std::string& sku, Action onComplete = {}, Action onFailed = {});

  // ---- For the purchasers

  // The caller keeps the purchaser alive.
  void SetPurchaser(Ref<IPurchaser> purchaser);
  void OnInitProduct(const std::string& sku, const std::string& price);
  // Only the sku matters here; a purchaser reports its own revenue.
  void OnPurchaseComplete(const std::string& sku, float price = 0, const std::string& isoCode = {},
                          const std::string& transitionId = {}, bool needSendAnalytics = false);
  void OnPurchaseFailed(const std::string& sku);

 private:
  void InitPurchases();
  void OnPurchasesInitialized();

  bool _mayHoldItems = true;
};

}  // namespace game::store
