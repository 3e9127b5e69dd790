#pragma once

#include "game/prelude.h"
#include "game/ui/interactable.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace game::events {
class OfferSettings;
}

namespace game::store {

class StoreDialog;

// The base of whatever in the store has a buy button of its own. It takes clicks only while the store does.
class StoreCard : public ui::Interactable {
 public:
  static void Describe(Fields<StoreCard>& fields);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 protected:
  void InitButton(Ref<StoreDialog> storeDialog);
  // Puts the offer's price on the button as soon as it is known.
  void ShowPrice(Ref<events::OfferSettings> offer);
  virtual bool IsReady() const { return true; }
  virtual void BuyOffer() = 0;

  Ref<StoreDialog> _storeDialog;
  Ref<Button> _buyButton;
  Ref<Text> _buyButtonText;
};

}  // namespace game::store
