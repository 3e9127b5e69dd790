/*
 * Dresses the single offer page for the dig: it stacks the layers of the picture over the store,
 * starts the background animation and shows the dig's own clock. Buying is left to the base page.
 */
#include "game/store/pages/dig_offer.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/store/containers/events_container.h"
#include "game/store/offers/offer_data.h"
#include "game/store/store_dialog.h"
#include "game/store/views/drawing_order.h"

namespace game::store {

REGISTER_CLASS(DigOffer);

void DigOffer::Describe(Fields<DigOffer>& fields) {
  fields.Base<SingleOfferPage>();
  fields.Required("_dust_2Canvas", &DigOffer::_dust_2Canvas);
  fields.Required("_horse_sdCanvas", &DigOffer::_horse_sdCanvas);
  fields.Required("_manSortingGroup", &DigOffer::_manSortingGroup);
  fields.Required("_dust_1Canvas", &DigOffer::_dust_1Canvas);
  fields.Required("_overBackgroundCanvas", &DigOffer::_overBackgroundCanvas);
  fields.Required("_backgroundAnimator", &DigOffer::_backgroundAnimator);
}

// The base goes first, because Store() reads the container that is handed over there. The orders
// rise from 10 to 60 in the sequence of the layers, and a new layer needs a number between its
// neighbours.
void DigOffer::Init(Ref<EventsContainer> container, std::shared_ptr<store::OfferData> offer) {
  SingleOfferPage::Init(container, std::move(offer));
  _backgroundAnimator->SetTrigger("show");
  PlaceAbove(*Store(), *_dust_2Canvas, 10);
  PlaceAbove(*Store(), *_horse_sdCanvas, 30);
  PlaceAbove(*Store(), *_manSortingGroup, 40);
  PlaceAbove(*Store(), *_dust_1Canvas, 50);
  PlaceAbove(*Store(), *_overBackgroundCanvas, 60);
}

// Other product types keep the template of the base page.
std::string_view DigOffer::ProductTemplate(events::TypeProduct type) const {
  return type == events::TypeProduct::Dig ? "EventDig" : SingleOfferPage::ProductTemplate(type);
}

// The offer has no limit of its own, so the time comes from the dig, and is 0 when that is not
// active.
double DigOffer::RemainingTime() const {
  const auto& dig = side_events::ArmorActivitiesController::Instance()->dig;
  return dig->IsActive() ? dig->remainingTime : 0;
}

}  // namespace game::store
