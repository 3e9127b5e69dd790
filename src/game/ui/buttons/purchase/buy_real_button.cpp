/*
 * Shows the price of an offer and buys it by its sku. `Init` stores the offer, which `Buy` needs
 * as well, and calls `InitPrice`. That method either writes the price or subscribes itself, to be
 * run again by the offer's `OnInitialize`.
 */
#include "game/ui/buttons/purchase/buy_real_button.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/events/offers/offer_settings.h"
#include "game/shell/main_controller.h"
#include "game/store/purchases_manager.h"
#include "game/ui/buttons/animated_button.h"

namespace game::ui {

REGISTER_CLASS(BuyRealButton);

void BuyRealButton::Describe(Fields<BuyRealButton>& fields) {
  fields.Required("_button", &BuyRealButton::_button);
  fields.Required("_label", &BuyRealButton::_label);
  fields.Required("_animatedButton", &BuyRealButton::_animatedButton);
}

void BuyRealButton::Init(Ref<events::OfferSettings> offerSettings) {
  _offerSettings = offerSettings;
  InitPrice();
}

void BuyRealButton::InitPrice() {
  // Removing first keeps at most one subscription on this offer when `Init` is repeated, and drops
  // it once the price can be shown.
  _offerSettings->OnInitialize.Remove(this);
  if (_offerSettings->IsInitialized()) {
    _label->SetText(_offerSettings->PriceLabel());
  } else {
    _offerSettings->OnInitialize.Add({this, &BuyRealButton::InitPrice});
  }
}

void BuyRealButton::Buy(Action onComplete, Action onFailed) {
  App().PurchasesManager().BuyProduct(_offerSettings->Sku(), onComplete, onFailed);
}

}  // namespace game::ui
