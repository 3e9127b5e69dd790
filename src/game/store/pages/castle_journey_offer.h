#pragma once

#include "game/prelude.h"
#include "game/store/pages/single_offer_page.h"

namespace engine {
class Canvas;
}

namespace game::store {

class EventsContainer;
class OfferData;

// The page that sells moves for one run of the castle journey. It hands the moves over itself, under the offer's own
// id, so that they can never be added twice or to another run.
class CastleJourneyOffer : public SingleOfferPage {
 public:
  static void Describe(Fields<CastleJourneyOffer>& fields);

  void Init(Ref<EventsContainer> container, std::shared_ptr<store::OfferData> offer) override;

 private:
  bool CreateProducts() override;
  double RemainingTime() const override;
  void BuyOffer() override;

  Ref<Canvas> _overBackgroundCanvas;
};

}  // namespace game::store
