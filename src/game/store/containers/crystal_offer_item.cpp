/*
 * Builds a card for one crystal pack and carries its purchase through. Init wires the button and
 * price, then nests a picture chosen by the crystal count inside a product view. A click leads to
 * BuyOffer, which hands the sku to the purchases manager; its callback opens the reward dialog
 * with the card's own picture.
 */
#include "game/store/containers/crystal_offer_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "game/events/offers/offer_settings.h"
#include "game/shell/main_controller.h"
#include "game/store/purchases_manager.h"
#include "game/store/store_dialog.h"
#include "game/store/store_reward_dialog.h"
#include "game/store/views/offer_item.h"
#include "game/store/views/product_item.h"

namespace game::store {
namespace {

struct Picture {
  int maxCount;
  std::string_view suffix;
};
// Must stay in rising order of maxCount, because PicturePath searches it by halving. Each bound is
// inclusive.
constexpr Picture kPictures[] = {{250, "02"}, {600, "03"}, {1400, "04"}, {3800, "05"}, {8000, "06"}};
constexpr std::string_view kLargestPicture = "01";

}  // namespace

REGISTER_CLASS(CrystalOfferItem);

void CrystalOfferItem::Describe(Fields<CrystalOfferItem>& fields) {
  fields.Base<StoreCard>();
  fields.Required("_dummy", &CrystalOfferItem::_dummy);
}

std::string CrystalOfferItem::PicturePath(int count) {
  // Finds the first bound not below the count: 600 gives \"03\", 601 gives \"04\", and 8001 passes
  // the last bound and gives \"01\".
  const auto found = std::ranges::lower_bound(kPictures, count, {}, &Picture::maxCount);
  return fmt::format("Dialogs/Store/Containers/Crystals/Crystal_{}",
                     found == std::end(kPictures) ? kLargestPicture : found->suffix);
}

void CrystalOfferItem::Init(Ref<StoreDialog> storeDialog, Ref<events::ProductOfferSettings> offer) {
  _productOfferSettings = offer;
  InitButton(storeDialog);
  ShowPrice(offer);
  const Ref<ProductItem> view = ProductItem::Create("ProductItem", _dummy);
  const events::ProductData& product = offer->Product();
  // A product of another kind gets no picture or count; its button and price are already set.
  if (product.TypeProduct != events::TypeProduct::Crystal) return;
  _offerItem = Assets::Instantiate<OfferItem>(PicturePath(product.Count), view->Dummy());
  view->Init(Ref(_offerItem->Node()));
  view->SetCount(product.Count);
}

void CrystalOfferItem::BuyOffer() {
  App().PurchasesManager().BuyProduct(_productOfferSettings->Sku(), {this, &CrystalOfferItem::OpenStoreRewardDialog});
}

void CrystalOfferItem::OpenStoreRewardDialog() {
  StoreRewardDialog::TakeOver(_offerItem, _offerItem);
}

}  // namespace game::store
