/*
 * Shows the daily paid and free offers, hands out their items and counts down to midnight. The
 * state of the offer lives in the player's profile, and UpdateOfferOfTheDayItems copies it to the
 * two cards. A card passes a purchase back to TryTakeFreeOffer or TryTakePaidOffer, which change
 * that state, send the item to the box, start the animation and update both cards.
 */
#include "game/store/containers/offer_of_the_day_container.h"

#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/store/containers/offer_of_the_day_items.h"
#include "game/store/item_delivery.h"
#include "game/store/offer_of_the_day.h"
#include "game/store/store_dialog.h"
#include "platform/clock.h"
#include "platform/services.h"

namespace game::store {

REGISTER_CLASS(OfferOfTheDayContainer);

void OfferOfTheDayContainer::Describe(Fields<OfferOfTheDayContainer>& fields) {
  fields.Base<OffersContainer>();
  fields.Required("_offerOfTheDayPaidItem", &OfferOfTheDayContainer::_offerOfTheDayPaidItem);
  fields.Required("_offerOfTheDayFreeItem", &OfferOfTheDayContainer::_offerOfTheDayFreeItem);
  fields.Required("_timeText", &OfferOfTheDayContainer::_timeText);
}

void OfferOfTheDayContainer::Init(Ref<store::StoreDialog> storeDialog) {
  OffersContainer::Init(storeDialog);
  OfferOfTheDay& offer = Player().OfferOfTheDay();
  offer.OnRefresh.Add({this, [this] { UpdateOfferOfTheDayItems(true); }});
  _offerOfTheDayPaidItem->Init(storeDialog, offer.GetOfferOfTheDaySetting().GetPaidOffer());
  _offerOfTheDayFreeItem->Init(storeDialog, offer.GetOfferOfTheDaySetting().GetFreeOffer());
  UpdateOfferOfTheDayItems(false);
}

void OfferOfTheDayContainer::Tick() {
  OffersContainer::Tick();
  const platform::DateTime now = platform::Get().clock.LocalNow();
  // The target is the coming local midnight. At 22:30:15.5 there are 5384.5 seconds left, which
  // round up to 5385, so the text does not reach zero before the day is over.
  _timeText->SetText(shell::CommonFunctions::TimeString(std::ceil(now.Date().AddDays(1).SecondsSince(now))));
}

void OfferOfTheDayContainer::UpdateOfferOfTheDayItems(bool smoothly) {
  const OfferOfTheDay& offer = Player().OfferOfTheDay();
  _offerOfTheDayPaidItem->SetCost(offer.GetCostPaidOffer());
  _offerOfTheDayFreeItem->UpdateState(!offer.GetFreeRewardHasBeenTakenAway(), smoothly);
}

void OfferOfTheDayContainer::TryTakeFreeOffer() {
  OfferOfTheDay& offer = Player().OfferOfTheDay();
  if (offer.GetFreeRewardHasBeenTakenAway()) return;
  // The flag is set before the item is handed out, so a second call stops at the check above.
  offer.SetFreeRewardHasBeenTakenAway(true);
  PutInBox(offer.GetOfferOfTheDaySetting().GetFreeOffer());
  _offerOfTheDayFreeItem->PlayTakeAnimation();
  UpdateOfferOfTheDayItems(true);
}

void OfferOfTheDayContainer::TryTakePaidOffer() {
  OfferOfTheDay& offer = Player().OfferOfTheDay();
  // The current price is charged before the index moves on. With prices 5, 10 and 20, the first
  // purchase costs 5 and the card then shows 10. A refused payment leaves everything as it was.
  if (!StoreDialog()->TrySpendCrystals(offer.GetCostPaidOffer(), "offer_of_the_day")) return;
  offer.TryIncrementCostPaidOffer();
  PutInBox(offer.GetOfferOfTheDaySetting().GetPaidOffer());
  _offerOfTheDayPaidItem->PlayTakeAnimation();
  UpdateOfferOfTheDayItems(true);
}

}  // namespace game::store
