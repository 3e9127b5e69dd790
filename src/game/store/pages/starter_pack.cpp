/*
 * Adds an entrance animation to the single-offer page: Init first lets the base set up the
 * products, button and price, then fires the "show" trigger of an animator that the layout must
 * supply.
 */
#include "game/store/pages/starter_pack.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "game/store/containers/events_container.h"
#include "game/store/offers/offer_data.h"

namespace game::store {

REGISTER_CLASS(StarterPack);

void StarterPack::Describe(Fields<StarterPack>& fields) {
  fields.Base<SingleOfferPage>();
  fields.Required("_girlAnimator", &StarterPack::_girlAnimator);
}

void StarterPack::Init(Ref<EventsContainer> container, std::shared_ptr<store::OfferData> offer) {
  SingleOfferPage::Init(container, std::move(offer));
  _girlAnimator->SetTrigger("show");
}

}  // namespace game::store
