#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/store/views/store_card.h"

namespace engine {
class Image;
}
namespace game::board {
class ItemSettings;
}

namespace game::store {

class ProductItem;
class StoreDialog;

// The base of the cards that sell one board item.
class ItemCard : public StoreCard {
 public:
  static void Describe(Fields<ItemCard>& fields);

  void Init(Ref<StoreDialog> storeDialog, Ref<board::ItemSettings> itemSettings);
  // False while the item is being built or replaced.
  bool WasInitialized() const { return _wasInitialized; }
  void PlayTakeAnimation();

 protected:
  bool IsReady() const override { return _wasInitialized; }
  void BuildProductItem(Ref<board::ItemSettings> itemSettings);
  // A card that has been bought has a grey button, and a tick in place of its count.
  void ShowTaken(bool isTaken, bool smoothly);

  Ref<board::ItemSettings> _itemSettings;
  Ref<ProductItem> _productItem;
  bool _wasInitialized = false;

 private:
  Ref<SceneObject> _dummy;
  Ref<Image> _buyButtonImage;
  Ref<SceneObject> _checker;
  Tween _checkerLtd;
};

}  // namespace game::store
