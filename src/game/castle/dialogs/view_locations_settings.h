#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::castle {

struct ViewLocationData {
  static void Describe(Fields<ViewLocationData>& fields);

  int locationId = 0;
  int nameLocationTextId = 0;
};

// The names of all locations, so that the list and the books need not load the locations themselves.
class ViewLocationsSettings : public Settings {
 public:
  static void Describe(Fields<ViewLocationsSettings>& fields);
  static const ViewLocationsSettings& Instance();

  const std::vector<ViewLocationData>& GetLocations() const { return _locations; }
  std::optional<ViewLocationData> GetLocation(int locationId) const;
  // Empty for a location that is not listed.
  std::string GetLocationName(int locationId) const;

 private:
  std::vector<ViewLocationData> _locations;
};

}  // namespace game::castle
