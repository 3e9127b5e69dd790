/*
 * Carries what the offer pages share: the link to their offer, the clock, hiding when scrolled out
 * of sight, the last chance marker and the sale. Init must supply the container and the offer
 * before the rest is used. Each tick then checks for the last chance, the visibility and the time,
 * in that order. Being seen after the time is up is noted in the offer, and Offers relies on that
 * note when the store closes.
 */
#include "game/store/pages/event_item.h"

#include "engine/assets/assets.h"
#include "engine/core/fields.h"
#include "engine/text/text.h"
#include "game/events/offers/offer_settings.h"
#include "game/events/offers/offers_controller.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/store/containers/events_container.h"
#include "game/store/containers/nested_scroll_rect.h"
#include "game/store/offers/offer_data.h"
#include "game/store/offers/offers.h"
#include "game/store/purchases_manager.h"
#include "game/store/store_dialog.h"
#include "game/store/store_reward_dialog.h"
#include "game/store/views/offer_item.h"

namespace game::store {

void EventItem::Describe(Fields<EventItem>& fields) {
  fields.Required("_root", &EventItem::_root);
  fields.Required("_lastChanceDummy", &EventItem::_lastChanceDummy);
  fields.Optional("_remainingTimeText", &EventItem::_remainingTimeText);
}

void EventItem::Init(Ref<EventsContainer> container, std::shared_ptr<store::OfferData> offer) {
  _eventsContainer = container;
  _offerData = std::move(offer);
}

Ref<StoreDialog> EventItem::Store() const {
  return _eventsContainer->StoreDialog();
}

// Without an offer only the base class ticks, because the steps below read it.
void EventItem::Tick() {
  Interactable::Tick();
  if (!_offerData) return;
  UpdateLastChance();
  CheckVisible();
  UpdateRemainingTime();
}

// Pages whose time belongs to a side event override this, and UpdateRemainingTime then shows their
// value.
double EventItem::RemainingTime() const {
  return _offerData->remainingTime;
}

void EventItem::UpdateRemainingTime() {
  if (_remainingTimeText) _remainingTimeText->SetText(shell::CommonFunctions::TimeString(RemainingTime()));
}

void EventItem::OnOpen() {
  _isOpen = true;
  Player().Offers().SetLastOpenOfferName(_offerData->nameOffer);
}

// Acts only when the page comes into sight or leaves it, so a page that stays put is not switched
// again on every tick.
void EventItem::CheckVisible() {
  const bool isInSight =
      shell::ScrollRectExtensions::CheckItemVisibleByHorizontal(_eventsContainer->NestedScrollRect(), _root);
  if (isInSight && !_isEnable) EnableItem();
  if (!isInSight && _isEnable) DisableItem();
}

void EventItem::EnableItem() {
  _isEnable = true;
  _root->SetActive(true);
  TryMarkShownAfterLastChance();
}

void EventItem::DisableItem() {
  _isEnable = false;
  _root->SetActive(false);
}

// Happens once per page, and only while the store is showing its events, so time running out
// elsewhere in the store does not use up the last chance.
void EventItem::UpdateLastChance() {
  if (_isLastChance || !_offerData->IsTimeUp() || !Store()->IsShownEvents()) return;
  _isLastChance = true;
  TryMarkShownAfterLastChance();
  CreateLastChanceObject();
}

void EventItem::CreateLastChanceObject() {
  Assets::Instantiate("Dialogs/Store/Markers/LastChance", _lastChanceDummy);
}

// Called from two places, because either can come first: the page may be in sight when the time
// runs out, or be scrolled to later. The last test avoids a save on each return to the page.
void EventItem::TryMarkShownAfterLastChance() {
  if (_isLastChance && _isEnable && !_offerData->wasShownAfterLastChance) _offerData->SetShownAfterLastChance(true);
}

// The result is null unless the sku belongs to a special offer. An offer of another kind is
// reported, but a sku that finds no offer is not.
Ref<events::EventOfferSettings> EventItem::FindSettings(std::string_view sku) {
  const auto offer = App().OffersController().GetOfferBySky(sku);
  const auto settings = offer.As<events::EventOfferSettings>();
  if (offer && !settings) shell::Log::Assert("{} is not a special offer", sku);
  return settings;
}

void EventItem::Sell(const events::EventOfferSettings& settings, Action handOver) {
  // Removing the offer also closes the store, and stops its input.
  const auto onBought = [offer = _offerData, handOver] {
    Player().Offers().RemoveOffer(offer);
    handOver();
  };
  App().PurchasesManager().BuyProduct(settings.Sku(), {&Player().Offers(), onBought});
}

// For pages without a picture of their own to hand over: the chest is loaded from the assets, and
// the given object is where it comes from.
void EventItem::OpenStoreRewardDialog(Ref<SceneObject> from, const events::EventOfferSettings& settings) {
  StoreRewardDialog::TakeOver(Assets::Load<OfferItem>("Dialogs/Store/Containers/Packs/Chest_04"), from,
                              settings.Products());
}

}  // namespace game::store
