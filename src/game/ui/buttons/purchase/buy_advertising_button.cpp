/*
 * Shows how many advertisements have been watched towards an offer, and starts its purchase.
 * `Init` has to come first, because `UpdateProgress` and `Buy` both read `_offerSettings`. The
 * label holds no count of its own: each refresh looks the numbers up again by sku.
 */
#include "game/ui/buttons/purchase/buy_advertising_button.h"

#include <fmt/format.h>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/events/offers/offer_settings.h"
#include "game/shell/main_controller.h"
#include "game/store/advertising_purchaser_helper.h"
#include "game/store/purchases_manager.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/buttons/purchase/advertising_state_visualizer.h"

namespace game::ui {

REGISTER_CLASS(BuyAdvertisingButton);

void BuyAdvertisingButton::Describe(Fields<BuyAdvertisingButton>& fields) {
  fields.Required("_button", &BuyAdvertisingButton::_button);
  fields.Required("_label", &BuyAdvertisingButton::_label);
  fields.Required("_advertisingStateVisualizer", &BuyAdvertisingButton::_advertisingStateVisualizer);
  fields.Required("_animatedButton", &BuyAdvertisingButton::_animatedButton);
}

void BuyAdvertisingButton::Init(Ref<events::OfferSettings> offerSettings) {
  _offerSettings = offerSettings;
  UpdateProgress();
}

void BuyAdvertisingButton::UpdateProgress() {
  _advertisingStateVisualizer->UpdateState(true);
  const std::string sku = _offerSettings->Sku();
  // With 2 views out of 5 the label reads "2/5".
  _label->SetText(fmt::format("{}/{}", store::AdvertisingPurchaserHelper::GetCurrentCountOfAdViews(sku),
                              store::AdvertisingPurchaserHelper::GetPriceInAdViews(sku)));
}

void BuyAdvertisingButton::Buy(Action onComplete, Action onFailed) {
  // The caller hears the outcome even when this button is gone by then.
  const auto thenRefresh = [refresh = Action(this, &BuyAdvertisingButton::UpdateProgress)](Action outcome) -> Action {
    // `refresh` is bound to this button, while the wrapper around it is unowned and carries its
    // own copies. `outcome` runs first, so changes the caller makes there are already in the
    // numbers that `refresh` reads.
    return Unowned([outcome, refresh] {
      outcome();
      refresh();
    });
  };
  // Success and failure are wrapped alike, so the progress is read again either way.
  App().PurchasesManager().BuyProduct(_offerSettings->Sku(), thenRefresh(onComplete), thenRefresh(onFailed));
}

}  // namespace game::ui
