/*
 * Fills the store's section for packs and slides its cards in and out in a staggered row. Init
 * takes the pack offers from the catalogue, sorted by default price, and makes one card for each.
 * ShowContent and HideContent replace the base versions, so the cards move one by one and the
 * shared content object is not used.
 */
#include "game/store/containers/packs_container.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "game/events/offers/offer_settings.h"
#include "game/events/offers/offers_controller.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/store/containers/pack_offer_item.h"
#include "game/store/store_dialog.h"

namespace game::store {
namespace {

constexpr float kCardInterval = 0.1f;

}  // namespace

REGISTER_CLASS(PacksContainer);

void PacksContainer::Init(Ref<store::StoreDialog> storeDialog) {
  OffersContainer::Init(storeDialog);
  const events::OffersController& catalogue = App().OffersController();
  for (const auto& offer : catalogue.SortingByDefaultPrice(catalogue.GetOffersByType(events::TypeOffer::Pack)))
    CreatePackOfferItem(offer);
}

void PacksContainer::CreatePackOfferItem(Ref<events::OfferSettings> offer) {
  const auto pack = offer.As<events::PackOfferSettings>();
  // An offer of another class is reported and gets no card, so there can be fewer cards than
  // offers.
  if (!pack) return shell::Log::Assert("{} is not a pack", offer->Sku());
  _packOfferItems.push_back(
      Assets::Instantiate<PackOfferItem>("Dialogs/Store/Containers/Packs/PackOfferItem", Dummy()));
  _packOfferItems.back()->Init(StoreDialog(), pack);
}

void PacksContainer::ShowContent(bool smoothly, float time, float delay, Action onComplete) {
  // The caller's callback is wrapped to wait for as many completions as there are cards. Each card
  // must therefore be given onShown, or the count would never be reached.
  const Action onShown = shell::AfterAll(_packOfferItems.size(), std::move(onComplete));
  for (const Ref<PackOfferItem>& card : _packOfferItems) {
    card->Show(smoothly, time, delay, onShown);
    // With a starting delay of 0.5 the first three cards start at 0.5, 0.6 and 0.7.
    delay += kCardInterval;
  }
}

void PacksContainer::HideContent(Vec2 direction, bool smoothly, float time, float delay, Action onComplete) {
  const Action onHidden = shell::AfterAll(_packOfferItems.size(), std::move(onComplete));
  for (const Ref<PackOfferItem>& card : _packOfferItems) {
    card->Hide(direction, smoothly, time, delay, onHidden);
    delay += kCardInterval;
  }
}

}  // namespace game::store
