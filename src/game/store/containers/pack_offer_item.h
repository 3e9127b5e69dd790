#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/store/views/store_card.h"

namespace engine {
class Text;
}
namespace game::events {
class PackOfferSettings;
}

namespace game::store {

class OfferItem;
class StoreDialog;

// The card of a chest, with all that is in it. It keeps its place in the list while its body slides.
class PackOfferItem : public StoreCard {
 public:
  static void Describe(Fields<PackOfferItem>& fields);

  void Init(Ref<StoreDialog> storeDialog, Ref<events::PackOfferSettings> offer);
  void Show(bool smoothly, float time, float delay, Action onComplete = {});
  void Hide(Vec2 direction, bool smoothly, float time, float delay, Action onComplete = {});

 private:
  void CreateProducts();
  void CreateMarker();
  void BuyOffer() override;
  void OpenStoreRewardDialog();

  Ref<SceneObject> _root;
  Ref<Text> _headerText;
  Ref<SceneObject> _dummyToChest;
  Ref<SceneObject> _dummyForCrystalOrEnergy;
  Ref<SceneObject> _dummyForProducts;
  Ref<SceneObject> _markerDummy;

  Ref<events::PackOfferSettings> _packOfferSettings;
  Ref<OfferItem> _chest;
  Vec2 _initRootLocalPosition;
  Tween _moveLtd;
};

}  // namespace game::store
