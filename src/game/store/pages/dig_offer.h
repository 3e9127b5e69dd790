#pragma once

#include "game/events/offers/offer_settings.h"
#include "game/prelude.h"
#include "game/store/pages/single_offer_page.h"

namespace engine {
class Animator;
class Canvas;
}  // namespace engine

namespace game::store {

class EventsContainer;
class OfferData;

// The page that sells moves for the dig, for as long as that runs.
class DigOffer : public SingleOfferPage {
 public:
  static void Describe(Fields<DigOffer>& fields);

  void Init(Ref<EventsContainer> container, std::shared_ptr<store::OfferData> offer) override;

 private:
  std::string_view ProductTemplate(events::TypeProduct type) const override;
  double RemainingTime() const override;

  // The layers of the picture, from back to front.
  Ref<Canvas> _dust_2Canvas;
  Ref<Canvas> _horse_sdCanvas;
  Ref<Canvas> _manSortingGroup;
  Ref<Canvas> _dust_1Canvas;
  Ref<Canvas> _overBackgroundCanvas;
  Ref<Animator> _backgroundAnimator;
};

}  // namespace game::store
