/*
 * Reads the page order of a sticker album from data and refuses an album that has no pages.
 */
#include "game/side_events/stickers/stickers_order_settings.h"

#include "engine/core/class_registry.h"

namespace game::side_events {

REGISTER_CLASS(StickersOrderSettings);

void StickersOrderSettings::Page::Describe(Fields<Page>& fields) {
  fields.Optional("groups", &Page::groups);
}

void StickersOrderSettings::Describe(Fields<StickersOrderSettings>& fields) {
  fields.Required("pages", &StickersOrderSettings::pages);
}

void StickersOrderSettings::WhenLoaded() {
  // Failing here, at load, lets callers of GetPages take the first page without checking.
  if (pages.empty()) throw DataError({}, "an album needs a page");
}

}  // namespace game::side_events
