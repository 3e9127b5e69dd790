#pragma once

#include "game/prelude.h"
#include "game/store/containers/offers_container.h"

namespace game::events {
class OfferSettings;
}

namespace game::store {

class StoreDialog;

// The store's section for the packs of crystals.
class CrystalsContainer : public OffersContainer {
 public:
  // Also makes the cards, the cheapest first.
  void Init(Ref<store::StoreDialog> storeDialog) override;

 private:
  void CreateCrystalOfferItem(Ref<events::OfferSettings> offer);
};

}  // namespace game::store
