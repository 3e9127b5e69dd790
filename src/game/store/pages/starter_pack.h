#pragma once

#include "game/prelude.h"
#include "game/store/pages/single_offer_page.h"

namespace engine {
class Animator;
}

namespace game::store {

class EventsContainer;
class OfferData;

// The page of the offer that a new player gets once.
class StarterPack : public SingleOfferPage {
 public:
  static void Describe(Fields<StarterPack>& fields);

  void Init(Ref<EventsContainer> container, std::shared_ptr<store::OfferData> offer) override;

 private:
  Ref<Animator> _girlAnimator;
};

}  // namespace game::store
