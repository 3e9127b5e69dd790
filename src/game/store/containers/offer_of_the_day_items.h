#pragma once

#include "game/prelude.h"
#include "game/store/views/item_card.h"

namespace engine {
class Button;
}
namespace game::ui {
class ButtonEventHandler;
}

namespace game::store {

class OfferOfTheDayContainer;

// A card of the daily offer, with a button that explains its item.
class OfferOfTheDayItem : public ItemCard {
 public:
  static void Describe(Fields<OfferOfTheDayItem>& fields);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 protected:
  Ref<OfferOfTheDayContainer> Container() const;

 private:
  void WhenCreated() override { ListenTo(_aboutButton); }
  void OpenInfoItemDialog();

  Ref<Button> _aboutButton;
};

// The item that can be taken once a day for nothing.
class OfferOfTheDayFreeItem : public OfferOfTheDayItem {
 public:
  static void Describe(Fields<OfferOfTheDayFreeItem>& fields);

  void UpdateState(bool available, bool smoothly);

 private:
  void BuyOffer() override;

  Ref<ui::ButtonEventHandler> _buttonEventHandler;
};

// The item that is sold for crystals.
class OfferOfTheDayPaidItem : public OfferOfTheDayItem {
 public:
  void SetCost(int cost);

 private:
  void BuyOffer() override;
};

}  // namespace game::store
