/*
 * Shows one item of the sale with its price, or as purchased once the player's sale data says so.
 * Init fills the card at once, while ReInit swaps in the item of a new sale between a shrinking
 * and a growing animation. BuyOffer changes the sale data but not the labels; those are updated by
 * UpdateState.
 */
#include "game/store/containers/sale_offer_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/board/settings/item_settings.h"
#include "game/profile/user.h"
#include "game/store/sale_data.h"
#include "game/store/store_dialog.h"
#include "game/store/views/product_item.h"

namespace game::store {

REGISTER_CLASS(SaleOfferItem);

void SaleOfferItem::Describe(Fields<SaleOfferItem>& fields) {
  fields.Base<ItemCard>();
  fields.Required("_crystalIcon", &SaleOfferItem::_crystalIcon);
  fields.Required("_purchasedText", &SaleOfferItem::_purchasedText);
}

void SaleOfferItem::Init(Ref<StoreDialog> storeDialog, Ref<board::ItemSettings> itemSettings) {
  ItemCard::Init(storeDialog, itemSettings);
  InitCost();
  UpdateState(false);
}

void SaleOfferItem::ReInit(Ref<board::ItemSettings> itemSettings, float delay) {
  // SalesContainer reads this flag and refuses to buy a new sale until every card has it set
  // again, which happens when the new item has finished growing.
  _wasInitialized = false;
  // From now on, so that a purchase elsewhere never has this card ask about an item of the old sale.
  _itemSettings = itemSettings;
  const auto replace = [this] {
    BuildProductItem(_itemSettings);
    InitCost();
    // The state is set without animation, since the old product has been scaled away and the new
    // one has yet to grow.
    UpdateState(false);
    _productItem->ShowScale(0, {this, [this] { _wasInitialized = true; }});
  };
  _productItem->HideScale(delay, {this, replace});
}

void SaleOfferItem::InitCost() {
  // The price is kept as well as shown, because BuyOffer charges the kept value.
  _costBuy = SaleData::GetCost(_itemSettings);
  _buyButtonText->SetText(std::to_string(_costBuy));
}

void SaleOfferItem::UpdateState(bool smoothly) {
  const bool isBought = Player().SaleData().IsBoughtItemSettings(_itemSettings);
  _buyButtonText->Node().SetActive(!isBought);
  _crystalIcon->SetActive(!isBought);
  _purchasedText->Node().SetActive(isBought);
  ShowTaken(isBought, smoothly);
}

void SaleOfferItem::BuyOffer() {
  SaleData& sale = Player().SaleData();
  // The purchased check comes first, so an item that is already bought never reaches the payment.
  if (sale.IsBoughtItemSettings(_itemSettings) || !_storeDialog->TrySpendCrystals(_costBuy, "sale")) return;
  sale.BuyItem(_itemSettings);
  PlayTakeAnimation();
}

}  // namespace game::store
