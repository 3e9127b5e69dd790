/*
 * Fills one row from an offer: the product id at once, the price when the offer reports it, and a
 * purchase when the button is pressed. Init must run before a click is handled, since buying reads
 * the offer that it stores.
 */
#include "game/devtools/cheats/test_crystal_offer_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/events/offers/offer_settings.h"
#include "game/shell/main_controller.h"
#include "game/store/purchases_manager.h"
#include "game/ui/buttons/animated_button.h"

namespace game::devtools {

REGISTER_CLASS(TestCrystalOfferItem);

void TestCrystalOfferItem::Describe(Fields<TestCrystalOfferItem>& fields) {
  fields.Required("_skuLabel", &TestCrystalOfferItem::_skuLabel);
  fields.Required("_buyButton", &TestCrystalOfferItem::_buyButton);
  fields.Required("_buyButtonLabel", &TestCrystalOfferItem::_buyButtonLabel);
}

void TestCrystalOfferItem::Init(Ref<events::OfferSettings> offerSettings) {
  // Stored before WhenPriced is called, so that InitPrice finds the offer even if the callback
  // comes at once.
  _offerSettings = offerSettings;
  _skuLabel->SetText(offerSettings->Sku());
  ListenTo(_buyButton);
  offerSettings->WhenPriced({this, &TestCrystalOfferItem::InitPrice});
}

void TestCrystalOfferItem::InitPrice() {
  _buyButtonLabel->SetText(_offerSettings->PriceLabel());
}

bool TestCrystalOfferItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // A click that the base refuses ends here and buys nothing.
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _buyButton)) BuyOffer();
  return true;
}

void TestCrystalOfferItem::BuyOffer() {
  App().PurchasesManager().BuyProduct(_offerSettings->Sku());
}

}  // namespace game::devtools
