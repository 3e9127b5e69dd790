/*
 * Gives each offer a dollar price as soon as it receives a manager, and answers a purchase with
 * success after a delay, without a billing service.
 */
#include "game/store/purchasers/editor_purchaser.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "game/events/offers/offers_controller.h"
#include "game/shell/main_controller.h"
#include "game/store/purchases_manager.h"

namespace game::store {
namespace {

constexpr float kPurchaseTime = 1;

}  // namespace

void EditorPurchaser::SetPurchaseManager(Ref<PurchasesManager> manager) {
  IPurchaser::SetPurchaseManager(manager);
  for (const auto& offer : App().OffersController().GetOffers()) {
    manager->OnInitProduct(offer->Sku(), fmt::format("{} $", offer->PriceInDollars()));
  }
}

void EditorPurchaser::BuyProduct(const std::string& sku) {
  // The sku is copied, as the caller's string may be gone when the delay ends.
  Tween::DelayedCall(kPurchaseTime, {this, [this, sku] { _manager->OnPurchaseComplete(sku); }});
}

}  // namespace game::store
