/*
 * Turns a table of level points into profile flags. Loading sorts each marker's points, which the
 * binary search in `IsEnabledAt` relies on, and reports points that repeat each other. `Init` then
 * subscribes to level changes, and each update works out the flags from the level alone, not from
 * their former state.
 */
#include "game/shell/settings/markers_manager.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/settings/required_settings.h"

namespace game::shell {

REGISTER_CLASS(MarkersManager);

void EventData::Describe(Fields<EventData>& fields) {
  fields.Required("enableMarker", &EventData::enableMarker);
  fields.Required("userLevel", &EventData::userLevel);
}

void MarkerData::Describe(Fields<MarkerData>& fields) {
  fields.Required("markerName", &MarkerData::markerName);
  fields.Optional("events", &MarkerData::events);
}

bool MarkerData::IsEnabledAt(int userLevel) const {
  // Finds the first point above the level; the one before it is the latest reached. With on at 5
  // and off at 10, level 4 has none before it and is off, 5 to 9 are on, and 10 is off again.
  const auto ahead = std::ranges::upper_bound(events, userLevel, {}, &EventData::GetUserLevel);
  return ahead != events.begin() && std::prev(ahead)->GetEnable();
}

void MarkersManager::Describe(Fields<MarkersManager>& fields) {
  fields.Optional("_markers", &MarkersManager::_markers);
}

MarkersManager& MarkersManager::Instance() {
  return LoadRequiredSettings<MarkersManager>("Data/MarkersManager");
}

void MarkersManager::WhenLoaded() {
  const auto clash = [](const EventData& a, const EventData& b) {
    return a.enableMarker == b.enableMarker || a.userLevel == b.userLevel;
  };
  for (MarkerData& marker : _markers) {
    // Points of equal level become neighbours only by sorting, so the check below has to come
    // after it.
    std::ranges::stable_sort(marker.events, {}, &EventData::userLevel);
    if (std::ranges::adjacent_find(marker.events, clash) != marker.events.end()) {
      Log::MessageBox("Same enable/disable marker or same user level");
    }
  }
}

// The subscription ends with the profile, which a restart replaces.
void MarkersManager::Init() {
  App().User().OnChangeUserLevel.Add({this, &MarkersManager::UpdateMarkers});
  // Brings the flags in line with the level that the profile already has, without waiting for a
  // change.
  UpdateMarkers();
}

void MarkersManager::UpdateMarkers() const {
  profile::User& user = App().User();
  for (const MarkerData& marker : _markers) {
    if (marker.markerName.empty()) {
      Log::MessageBox("empty marker");
    } else if (marker.IsEnabledAt(user.GetUserLevel())) {
      user.SetFlag(marker.markerName, true);
    } else {
      user.ClearFlag(marker.markerName);
    }
  }
}

}  // namespace game::shell
