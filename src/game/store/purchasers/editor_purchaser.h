#pragma once

#include "game/prelude.h"
#include "game/store/purchasers/i_purchaser.h"

namespace game::store {

class PurchasesManager;

// A pretend store for development, in which every purchase succeeds. The game never chooses it by itself.
class EditorPurchaser : public IPurchaser {
 public:
  TypePurchaser GetTypePurchaser() const override { return TypePurchaser::Editor; }
  bool IsInitialized() const override { return false; }
  void BuyProduct(const std::string& sku) override;
  void SetPurchaseManager(Ref<PurchasesManager> manager) override;
};

}  // namespace game::store
