/*
 * Places a page's canvas in the sorting order and passes a request to close on to the screen
 * stored by Init, which must therefore run before Hide.
 */
#include "game/events/event_page.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "game/events/events_screen.h"

namespace game::events {

void EventPage::Describe(Fields<EventPage>& fields) {
  fields.Required("_canvas", &EventPage::_canvas);
}

void EventPage::Hide() {
  _eventsScreen->HideEvent();
}

void EventPage::SetSortingLayerAndOrder(std::string_view layer, int order) {
  _canvas->SetLayerAndOrder(layer, order);
}

}  // namespace game::events
