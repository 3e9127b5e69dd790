/*
 * Lays out the active special offers as a horizontal row of pages, each as wide as the viewport.
 * Init links the inner scroll view to the dialog's own, so that drags across the row's direction
 * can be passed on, and then adds the pages one by one. A page is told it was opened from two
 * places: when code focuses on it, and when the player's own drag of the row ends.
 */
#include "game/store/containers/events_container.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/ui/layout/layout.h"
#include "game/profile/user.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/log.h"
#include "game/store/containers/nested_scroll_rect.h"
#include "game/store/offers/offer_data.h"
#include "game/store/offers/offers.h"
#include "game/store/pages/event_item.h"
#include "game/store/store_dialog.h"

namespace game::store {
namespace {

// Empty for an offer that has no page.
std::string_view PageTemplate(const OfferData& offer) {
  // The starter pack is recognised by its sku and the rest by name, so the sku test goes first.
  if (offer.sku == Offers::StarterPackSku) return "StarterPack";
  if (offer.nameOffer == Offers::EnergyPackName) return "EnergyPack";
  if (offer.nameOffer == Offers::NoAdsName) return "NoAds";
  if (offer.nameOffer == Offers::DigName) return "Dig";
  if (offer.nameOffer == Offers::CastleJourneyName) return "CastleJourney";
  return {};
}

}  // namespace

REGISTER_CLASS(EventsContainer);

void EventsContainer::Describe(Fields<EventsContainer>& fields) {
  fields.Base<OffersContainer>();
  fields.Required("_nestedScrollRect", &EventsContainer::_nestedScrollRect);
}

void EventsContainer::Init(Ref<store::StoreDialog> storeDialog) {
  OffersContainer::Init(storeDialog);
  _nestedScrollRect->parentScrollRect = storeDialog->ScrollRect();
  _nestedScrollRect->_OnEndDrag.Add({this, &EventsContainer::OnEndDrag});
  // The pages take the viewport's width.
  ForceRebuild();
  for (const auto& offer : Player().Offers().GetActiveOffers()) CreateEventsItem(offer);
}

void EventsContainer::CreateEventsItem(std::shared_ptr<OfferData> offer) {
  const std::string_view name = PageTemplate(*offer);
  // An offer without a template is logged and gets no page; the others are not affected.
  if (name.empty()) return shell::Log::Assert("not found item by sku {}", offer->sku);
  const auto page = Assets::Instantiate<EventItem>(fmt::format("Dialogs/Store/Containers/Events/{}", name), Dummy());
  page->Init(this, std::move(offer));
  _eventItems.push_back(page);

  const float width = _nestedScrollRect->Viewport()->Size().x;
  shell::RectTransformExtensions::SetSizeX(page, width);
  // The row grows with every page added: with a viewport 400 wide, the third page makes it 1200.
  // The page is already in the list, so the size counts it.
  shell::RectTransformExtensions::SetSizeX(Dummy(), width * static_cast<float>(_eventItems.size()));
  Layout::RebuildNow(*Dummy());
}

void EventsContainer::FocusOnOffer(std::string_view offerName) {
  if (_eventItems.empty()) return;
  const auto found =
      std::ranges::find_if(_eventItems, [&](const auto& page) { return page->OfferData().nameOffer == offerName; });
  // An unknown name falls back to the first page, which exists because the empty list has returned
  // above.
  const Ref<EventItem> page = found == _eventItems.end() ? _eventItems.front() : *found;
  shell::ScrollRectExtensions::FocusOnItem(_nestedScrollRect, page->Node());
  // The jump moves several pages in or out of view without a drag, so each one checks its
  // visibility before the target is opened.
  for (const Ref<EventItem>& each : _eventItems) each->CheckVisible();
  page->OnOpen();
}

void EventsContainer::FocusOnFirstLimitedOffer() {
  for (const Ref<EventItem>& page : _eventItems) {
    // When there is no page but the one without advertisements, or no page at all, the row stays
    // where it is.
    if (page->OfferData().nameOffer != Offers::NoAdsName) return FocusOnOffer(page->OfferData().nameOffer);
  }
}

void EventsContainer::OnEndDrag() {
  if (const auto page = shell::ScrollRectExtensions::GetNearestItem(_nestedScrollRect, 1))
    page->Get<EventItem>()->OnOpen();
}

}  // namespace game::store
