#pragma once

#include "game/prelude.h"
#include "game/store/purchasers/i_purchaser.h"
#include "platform/billing.h"

namespace platform {
class Billing;
}

namespace game::store {

class PurchasesManager;

// Sells through the billing service of an app store. It lasts as long as the process, so a purchase that is under way
// during a restart is reported to the new manager.
class StorePurchaser : public IPurchaser {
 public:
  // For `AppStore` or `Rustore`.
  explicit StorePurchaser(TypePurchaser type) : _type(type) {}

  // Registers the catalogue, once. `onStarted` runs when the service has answered, or at once if it did so earlier.
  void Start(Action onStarted);
  // 0 when the service could not start.
  int CountProducts() const { return static_cast<int>(_products.size()); }
  // In lower case.
  std::string CurrencyCode() const;

  TypePurchaser GetTypePurchaser() const override { return _type; }
  void OnUpdate() override;
  bool IsInitialized() const override { return !_products.empty(); }
  void BuyProduct(const std::string& sku) override;
  void SetPurchaseManager(Ref<PurchasesManager> manager) override;

 private:
  enum class State { Idle, Starting, Started };

  platform::Billing& Service() const;
  void ReportRevenue(const platform::Purchase& purchase) const;

  TypePurchaser _type;
  State _state = State::Idle;
  Event<> _onStarted;
  std::vector<platform::Product> _products;
  // Answered by the service, and not yet reported.
  std::vector<platform::Purchase> _answers;
};

}  // namespace game::store
