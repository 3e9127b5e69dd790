#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::shell {

// The state that a marker takes from a user level on.
struct EventData {
  static void Describe(Fields<EventData>& fields);

  bool GetEnable() const { return enableMarker; }
  int GetUserLevel() const { return userLevel; }

  bool enableMarker = false;
  int userLevel = 0;
};

struct MarkerData {
  static void Describe(Fields<MarkerData>& fields);

  // The points must be in level order. Before the first of them the marker is off.
  bool IsEnabledAt(int userLevel) const;

  std::string markerName;
  std::vector<EventData> events;
};

// Named switches that follow the player's progress. The profile has a flag of a marker's name exactly while the marker
// is on, and that flag is all that the rest of the game looks at.
class MarkersManager : public Settings {
 public:
  static void Describe(Fields<MarkersManager>& fields);
  static MarkersManager& Instance();

  // Once for each application controller, when its profile is loaded.
  void Init();

 private:
  void WhenLoaded() override;
  void UpdateMarkers() const;

  std::vector<MarkerData> _markers;
};

}  // namespace game::shell
