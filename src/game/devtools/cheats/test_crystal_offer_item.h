#pragma once

#include "game/ui/interactable.h"

namespace engine {
class Text;
}
namespace game::events {
class OfferSettings;
}

namespace game::devtools {

// A row of the cheat dialog's offer page: a product id, and a button that really buys it.
class TestCrystalOfferItem : public ui::Interactable {
 public:
  static void Describe(Fields<TestCrystalOfferItem>& fields);

  void Init(Ref<events::OfferSettings> offerSettings);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void InitPrice();
  void BuyOffer();

  Ref<Text> _skuLabel;
  Ref<ui::AnimatedButton> _buyButton;
  Ref<Text> _buyButtonLabel;

  Ref<events::OfferSettings> _offerSettings;
};

}  // namespace game::devtools
