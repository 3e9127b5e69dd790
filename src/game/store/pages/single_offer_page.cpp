/*
 * Runs a page that sells through one button. Init finds the settings by the offer's sku, creates a
 * view for each product line that has a template, and lets the button react only if both the
 * settings and CreateProducts allow it. A press then goes through BuyOffer to Sell, whose
 * follow-up opens the reward dialog at the chest.
 */
#include "game/store/pages/single_offer_page.h"

#include "engine/core/fields.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/store/containers/events_container.h"
#include "game/store/offers/offer_data.h"
#include "game/store/store_dialog.h"
#include "game/store/views/product_item.h"

namespace game::store {

void SingleOfferPage::Describe(Fields<SingleOfferPage>& fields) {
  fields.Base<EventItem>();
  fields.Required("_productContainer", &SingleOfferPage::_productContainer);
  fields.Required("_buyButton", &SingleOfferPage::_buyButton);
  fields.Required("_buyButtonText", &SingleOfferPage::_buyButtonText);
  fields.Required("_chestDummy", &SingleOfferPage::_chestDummy);
}

void SingleOfferPage::Init(Ref<EventsContainer> container, std::shared_ptr<store::OfferData> offer) {
  EventItem::Init(container, std::move(offer));
  ListenTo(_buyButton);
  _eventOfferSettings = FindSettings(_offerData->sku);
  // The null test must come first, as CreateProducts reads the settings. Without them the page
  // stays up with a dead button and no price.
  const bool isForSale = _eventOfferSettings && CreateProducts();
  _buyButton->SetInteractable(isForSale);
  if (isForSale) _eventOfferSettings->WhenPriced({this, &SingleOfferPage::UpdatePrice});
}

bool SingleOfferPage::CreateProducts() {
  for (const events::ProductData& line : _eventOfferSettings->Products()) {
    const std::string_view name = ProductTemplate(line.TypeProduct);
    // An empty name means that the page shows no view for this line; the line itself stays in the
    // settings that are sold.
    if (!name.empty()) ProductItem::Create(name, _productContainer, line);
  }
  return true;
}

std::string_view SingleOfferPage::ProductTemplate(events::TypeProduct type) const {
  if (type == events::TypeProduct::Crystal) return "EventCrystals";
  if (type == events::TypeProduct::Energy) return "EventEnergy";
  return type == events::TypeProduct::Custom ? "EventProductItem" : "";
}

void SingleOfferPage::UpdatePrice() {
  _buyButtonText->SetText(_eventOfferSettings->PriceLabel());
}

bool SingleOfferPage::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The base handler has the first say. A click is also refused while the store is not selling;
  // otherwise it counts as handled even if it missed the button.
  if (!EventItem::GameObjectClickHandler(selectedObj) || !Store()->IsSelling()) return false;
  if (IsPressed(selectedObj, _buyButton)) BuyOffer();
  return true;
}

void SingleOfferPage::BuyOffer() {
  Sell(*_eventOfferSettings, {this, &SingleOfferPage::OpenRewardDialog});
}

void SingleOfferPage::OpenRewardDialog() {
  OpenStoreRewardDialog(_chestDummy, *_eventOfferSettings);
}

}  // namespace game::store
