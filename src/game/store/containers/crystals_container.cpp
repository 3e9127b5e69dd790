/*
 * Fills the section with one card per offer marked as crystals. The offers come from the catalogue
 * already sorted by default price, and cards are added under the shared parent in that order.
 */
#include "game/store/containers/crystals_container.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "game/events/offers/offer_settings.h"
#include "game/events/offers/offers_controller.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/store/containers/crystal_offer_item.h"
#include "game/store/store_dialog.h"

namespace game::store {

REGISTER_CLASS(CrystalsContainer);

void CrystalsContainer::Init(Ref<store::StoreDialog> storeDialog) {
  // Comes first, since the cards take their dialog and parent from the base class.
  OffersContainer::Init(storeDialog);
  const events::OffersController& catalogue = App().OffersController();
  for (const auto& offer : catalogue.SortingByDefaultPrice(catalogue.GetOffersByMarker("Crystals")))
    CreateCrystalOfferItem(offer);
}

void CrystalsContainer::CreateCrystalOfferItem(Ref<events::OfferSettings> offer) {
  const auto product = offer.As<events::ProductOfferSettings>();
  // The marker does not guarantee the offer's type. An offer of another type is logged and
  // skipped, and the remaining cards are still made.
  if (!product) return shell::Log::Assert("{} is not a single product", offer->Sku());
  Assets::Instantiate<CrystalOfferItem>("Dialogs/Store/Containers/Crystals/CrystalOfferItem", Dummy())
      ->Init(StoreDialog(), product);
}

}  // namespace game::store
