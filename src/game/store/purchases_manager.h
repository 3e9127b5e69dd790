#pragma once

#include "game/prelude.h"

namespace game::store {

NAMED_ENUM(TypePurchaser, None, AppStore, Rustore, Editor, Advertising);

// Placeholder: answers as when nothing is running.
class PurchasesManager : public Object {
 public:
  void OnUpdate() {}
  TypePurchaser GetTypePurchaser() const { return TypePurchaser::None; }
  void BuyProduct(const std::string& /*sku*/, Action /*onComplete*/ = {}, Action onFailed = {}) { onFailed(); }
};

}  // namespace game::store
