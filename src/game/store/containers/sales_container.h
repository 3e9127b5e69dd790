#pragma once

#include "game/prelude.h"
#include "game/store/containers/offers_container.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace game::board {
class ItemSettings;
}

namespace game::store {

class SaleOfferItem;
class StoreDialog;

// The store's section for the sale: its cards, the time until the next one, and a button that buys that at once.
class SalesContainer : public OffersContainer {
 public:
  static void Describe(Fields<SalesContainer>& fields);

  // Also makes the cards.
  void Init(Ref<store::StoreDialog> storeDialog) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;
  void CreateItems();
  void CreateItem(Ref<board::ItemSettings> itemSettings);
  void UpdateItems();
  void OnBoughtItem();

  Ref<Text> _timeText;
  Ref<Button> _buyUpdateButton;
  Ref<Text> _buyUpdateButtonText;
  std::vector<Ref<SaleOfferItem>> _saleItems;
};

}  // namespace game::store
