/*
 * Looks up locations by id in a list loaded from one settings asset. A name is found in two steps:
 * GetLocation finds the entry, and its text id is then turned into text.
 */
#include "game/castle/dialogs/view_locations_settings.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/shell/text/text_manager.h"

namespace game::castle {

REGISTER_CLASS(ViewLocationsSettings);

void ViewLocationData::Describe(Fields<ViewLocationData>& fields) {
  fields.Required("locationId", &ViewLocationData::locationId);
  fields.Required("nameLocationTextId", &ViewLocationData::nameLocationTextId).CheckedAs("text");
}

void ViewLocationsSettings::Describe(Fields<ViewLocationsSettings>& fields) {
  fields.Required("_locations", &ViewLocationsSettings::_locations);
}

const ViewLocationsSettings& ViewLocationsSettings::Instance() {
  // The result is dereferenced at once, so the asset must exist under this path.
  return *Assets::Load<ViewLocationsSettings>("Data/ViewLocations/ViewLocationsSettings");
}

std::optional<ViewLocationData> ViewLocationsSettings::GetLocation(int locationId) const {
  // The list is searched from the front, so it needs no order, and the first of two entries with
  // the same id wins. The caller gets a copy.
  const auto found = std::ranges::find(_locations, locationId, &ViewLocationData::locationId);
  return found != _locations.end() ? std::optional(*found) : std::nullopt;
}

std::string ViewLocationsSettings::GetLocationName(int locationId) const {
  const std::optional<ViewLocationData> location = GetLocation(locationId);
  return location ? shell::GetText(location->nameLocationTextId) : std::string();
}

}  // namespace game::castle
