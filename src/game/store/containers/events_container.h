#pragma once

#include "game/prelude.h"
#include "game/store/containers/offers_container.h"

namespace game::store {

class EventItem;
class NestedScrollRect;
class OfferData;
class StoreDialog;

// The store's first section: a row with a page for each special offer.
class EventsContainer : public OffersContainer {
 public:
  static void Describe(Fields<EventsContainer>& fields);

  // Also makes the pages.
  void Init(Ref<store::StoreDialog> storeDialog) override;
  Ref<store::NestedScrollRect> NestedScrollRect() const { return _nestedScrollRect; }

  // Turns to that offer's page at once, or to the first when it has none.
  void FocusOnOffer(std::string_view offerName);
  // The first offer but the one that ends the advertisements.
  void FocusOnFirstLimitedOffer();

 private:
  void CreateEventsItem(std::shared_ptr<OfferData> offer);
  void OnEndDrag();

  Ref<store::NestedScrollRect> _nestedScrollRect;
  std::vector<Ref<EventItem>> _eventItems;
};

}  // namespace game::store
