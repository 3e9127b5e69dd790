#pragma once

#include "game/prelude.h"
#include "game/store/views/store_card.h"

namespace game::events {
class ProductOfferSettings;
}

namespace game::store {

class OfferItem;
class StoreDialog;

// The card of a pack of crystals.
class CrystalOfferItem : public StoreCard {
 public:
  static void Describe(Fields<CrystalOfferItem>& fields);
  // The template of the picture for that many crystals.
  static std::string PicturePath(int count);

  void Init(Ref<StoreDialog> storeDialog, Ref<events::ProductOfferSettings> offer);

 private:
  void BuyOffer() override;
  void OpenStoreRewardDialog();

  Ref<SceneObject> _dummy;
  Ref<events::ProductOfferSettings> _productOfferSettings;
  Ref<OfferItem> _offerItem;
};

}  // namespace game::store
