/*
 * Fills in the amounts on the cards of a multi-offer page and opens the reward dialog from the
 * place of the button that was pressed. The shared set-up in SubOffer::Init calls InitSorting for
 * a card even without settings, but InitCounts only with them.
 */
#include "game/store/pages/no_ads.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/events/offers/offer_settings.h"
#include "game/store/store_dialog.h"
#include "game/store/views/drawing_order.h"
#include "game/store/views/offer_item.h"

namespace game::store {
namespace {

constexpr int kProductOrder = 20;

}  // namespace

REGISTER_CLASS(NoAds);
REGISTER_CLASS_AS(NoAdsSubOffer, "NoAds.SubOffer");

void NoAds::OpenRewardDialog(Ref<SubOffer> bought) {
  OpenStoreRewardDialog(bought->ButtonPlace(), bought->EventOfferSettings());
}

void NoAdsSubOffer::Describe(Fields<NoAdsSubOffer>& fields) {
  fields.Base<SubOffer>();
  fields.Required("_countEnergyText", &NoAdsSubOffer::_countEnergyText);
  // A card may lack this text; InitCounts then skips the crystals.
  fields.Optional("_countCrystalsText", &NoAdsSubOffer::_countCrystalsText);
  fields.Required("_productItems", &NoAdsSubOffer::_productItems);
}

void NoAdsSubOffer::InitCounts() {
  // Counts are not summed: with two energy lines of 5 and 10 the text ends as "x10".
  for (const events::ProductData& line : EventOfferSettings().Products()) {
    if (line.TypeProduct == events::TypeProduct::Energy) _countEnergyText->SetText(CountText(line.Count));
    if (line.TypeProduct == events::TypeProduct::Crystal && _countCrystalsText)
      _countCrystalsText->SetText(CountText(line.Count));
  }
}

void NoAdsSubOffer::InitSorting() {
  for (const Ref<OfferItem>& product : _productItems) PlaceAbove(*_storeDialog, *product, kProductOrder);
}

}  // namespace game::store
