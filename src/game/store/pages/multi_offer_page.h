#pragma once

#include "game/prelude.h"
#include "game/store/pages/event_item.h"

namespace game::store {

class EventsContainer;
class OfferData;
class SubOffer;

// The base of the pages that sell their offer in three sizes. Buying any of them ends the offer.
class MultiOfferPage : public EventItem {
 public:
  static void Describe(Fields<MultiOfferPage>& fields);

  void Init(Ref<EventsContainer> container, std::shared_ptr<store::OfferData> offer) override;
  void BuyOffer(Ref<SubOffer> subOffer);

 protected:
  virtual void OpenRewardDialog(Ref<SubOffer> bought) = 0;

  std::vector<Ref<SubOffer>> _subOffers;
};

}  // namespace game::store
