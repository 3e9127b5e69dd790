#pragma once

#include "game/prelude.h"

namespace game::store {

class PurchasesManager;

NAMED_ENUM(TypePurchaser, None, AppStore, Rustore, Editor, Advertising);

// A way of paying for offers. It ends every purchase with exactly one report to its manager, complete or failed.
class IPurchaser : public Object {
 public:
  virtual TypePurchaser GetTypePurchaser() const = 0;
  // Once a frame, while it is the chosen one.
  virtual void OnUpdate() {}
  // Whether it can sell now.
  virtual bool IsInitialized() const = 0;
  virtual void BuyProduct(const std::string& sku) = 0;
  virtual void SetPurchaseManager(Ref<PurchasesManager> manager) { _manager = manager; }

 protected:
  Ref<PurchasesManager> _manager;
};

}  // namespace game::store
