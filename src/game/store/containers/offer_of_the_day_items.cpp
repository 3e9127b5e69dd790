/*
 * Implements the two cards of the daily offer, which share an about button and differ in what a
 * purchase does. The cards hold no rules of the offer: BuyOffer passes the request up to the
 * container, which later calls UpdateState or SetCost with the result. The free card switches
 * between available and taken, while the paid card only gets a new price.
 */
#include "game/store/containers/offer_of_the_day_items.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/hud/info/item_info_dialog.h"
#include "game/shell/text/text_extensions.h"
#include "game/store/containers/offer_of_the_day_container.h"
#include "game/store/views/product_item.h"
#include "game/ui/buttons/button_event_handler.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::store {
namespace {

constexpr int kTakenTextId = 560;
constexpr int kFreeTextId = 619;

}  // namespace

REGISTER_CLASS(OfferOfTheDayFreeItem);
REGISTER_CLASS(OfferOfTheDayPaidItem);

void OfferOfTheDayItem::Describe(Fields<OfferOfTheDayItem>& fields) {
  fields.Base<ItemCard>();
  fields.Required("_aboutButton", &OfferOfTheDayItem::_aboutButton);
}

Ref<OfferOfTheDayContainer> OfferOfTheDayItem::Container() const {
  // The container is looked up through the scene hierarchy, so a card has to sit somewhere below
  // it for BuyOffer to work.
  return Node().GetInParent<OfferOfTheDayContainer>();
}

bool OfferOfTheDayItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The base class decides first whether the click may be handled. If it refuses, the about button
  // does not react either.
  if (!ItemCard::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _aboutButton)) OpenInfoItemDialog();
  return true;
}

void OfferOfTheDayItem::OpenInfoItemDialog() {
  // A repeated press must not stack a second information dialog on the one already open.
  if (Dialogs().IsHaveDialog(ui::TypeDialog::ItemInfo)) return;
  Dialogs().Open<hud::ItemInfoDialog>(ui::TypeDialog::ItemInfo, 0, _itemSettings, _productItem->Item());
}

void OfferOfTheDayFreeItem::Describe(Fields<OfferOfTheDayFreeItem>& fields) {
  fields.Base<OfferOfTheDayItem>();
  fields.Required("_buttonEventHandler", &OfferOfTheDayFreeItem::_buttonEventHandler);
}

void OfferOfTheDayFreeItem::UpdateState(bool available, bool smoothly) {
  // Button, label and taken mark change together. With available true the button is enabled and
  // shows text 619; with false it is disabled and shows text 560.
  _buttonEventHandler->SetEnable(available, true);
  shell::SetLocalizedText(_buyButtonText, available ? kFreeTextId : kTakenTextId);
  ShowTaken(!available, smoothly);
}

void OfferOfTheDayFreeItem::BuyOffer() {
  Container()->TryTakeFreeOffer();
}

void OfferOfTheDayPaidItem::SetCost(int cost) {
  _buyButtonText->SetText(std::to_string(cost));
}

void OfferOfTheDayPaidItem::BuyOffer() {
  Container()->TryTakePaidOffer();
}

}  // namespace game::store
