/*
 * Pairs the offer's skus with the page's cards when the page is set up, and sends a card's
 * purchase through the base page's Sell, which is given the reward dialog as its follow-up.
 */
#include "game/store/pages/multi_offer_page.h"

#include "engine/core/fields.h"
#include "game/store/containers/events_container.h"
#include "game/store/offers/offer_data.h"
#include "game/store/pages/sub_offer.h"

namespace game::store {

void MultiOfferPage::Describe(Fields<MultiOfferPage>& fields) {
  fields.Base<EventItem>();
  fields.Required("_subOffers", &MultiOfferPage::_subOffers);
}

void MultiOfferPage::Init(Ref<EventsContainer> container, std::shared_ptr<store::OfferData> offer) {
  EventItem::Init(container, std::move(offer));
  const std::vector<std::string_view> skus = _offerData->GetSkus();
  // Cards are matched by position: more skus than cards makes `at` throw, and cards beyond the
  // last sku get no Init.
  for (size_t i = 0; i < skus.size(); ++i) _subOffers.at(i)->Init(this, FindSettings(skus[i]));
}

void MultiOfferPage::BuyOffer(Ref<SubOffer> subOffer) {
  Sell(subOffer->EventOfferSettings(), {this, [this, subOffer] { OpenRewardDialog(subOffer); }});
}

}  // namespace game::store
