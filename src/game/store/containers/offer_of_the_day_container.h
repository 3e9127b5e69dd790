#pragma once

#include "game/prelude.h"
#include "game/store/containers/offers_container.h"

namespace engine {
class Text;
}

namespace game::store {

class OfferOfTheDayFreeItem;
class OfferOfTheDayPaidItem;
class StoreDialog;

// The store's section for the daily offer, with the time left until midnight.
class OfferOfTheDayContainer : public OffersContainer {
 public:
  static void Describe(Fields<OfferOfTheDayContainer>& fields);

  void Init(Ref<store::StoreDialog> storeDialog) override;
  void TryTakeFreeOffer();
  void TryTakePaidOffer();

 private:
  void Tick() override;
  void UpdateOfferOfTheDayItems(bool smoothly);

  Ref<OfferOfTheDayPaidItem> _offerOfTheDayPaidItem;
  Ref<OfferOfTheDayFreeItem> _offerOfTheDayFreeItem;
  Ref<Text> _timeText;
};

}  // namespace game::store
