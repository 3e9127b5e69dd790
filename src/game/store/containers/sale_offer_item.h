#pragma once

#include "game/prelude.h"
#include "game/store/views/item_card.h"

namespace engine {
class Text;
}
namespace game::board {
class ItemSettings;
}

namespace game::store {

class StoreDialog;

// The card of one item of the sale.
class SaleOfferItem : public ItemCard {
 public:
  static void Describe(Fields<SaleOfferItem>& fields);

  void Init(Ref<StoreDialog> storeDialog, Ref<board::ItemSettings> itemSettings);
  // The old item shrinks after the delay, and the new one grows in its place.
  void ReInit(Ref<board::ItemSettings> itemSettings, float delay);
  void UpdateState(bool smoothly);

 private:
  void InitCost();
  void BuyOffer() override;

  Ref<SceneObject> _crystalIcon;
  Ref<Text> _purchasedText;
  int _costBuy = 0;
};

}  // namespace game::store
