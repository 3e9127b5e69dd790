/*
 * Connects a buy button with the store dialog and the price of an offer. InitButton has to run
 * before the first click, because the click handler reads the dialog it stores.
 */
#include "game/store/views/store_card.h"

#include "engine/core/fields.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/events/offers/offer_settings.h"
#include "game/store/store_dialog.h"

namespace game::store {

void StoreCard::Describe(Fields<StoreCard>& fields) {
  fields.Required("_buyButton", &StoreCard::_buyButton);
  fields.Required("_buyButtonText", &StoreCard::_buyButtonText);
}

void StoreCard::InitButton(Ref<StoreDialog> storeDialog) {
  _storeDialog = storeDialog;
  ListenTo(_buyButton);
}

void StoreCard::ShowPrice(Ref<events::OfferSettings> offer) {
  // The label is read inside the callback, when the price is there, and not at the time of this
  // call.
  offer->WhenPriced({this, [this, offer] { _buyButtonText->SetText(offer->PriceLabel()); }});
}

bool StoreCard::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj) || !IsReady() || !_storeDialog->IsSelling()) return false;
  if (IsPressed(selectedObj, _buyButton)) BuyOffer();
  // A click that passed the checks counts as handled even if it missed the buy button.
  return true;
}

}  // namespace game::store
