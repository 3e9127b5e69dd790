#pragma once

#include "game/prelude.h"

namespace game::castle {

// Placeholder: answers as when nothing is running.
class LocationsController : public Component {
 public:
  void Init() {}
  bool IsLoadLocation() const { return false; }
  bool BuildObjectNow() const { return false; }
  void TryGiveRewardsForBuild(float /*delay*/) {}
  void CheckNeedTransitionToNewLocation() {}
  void CheckLocationComplete(float /*delay*/) {}
  void CheckComingSoon() {}
  void TryShowDialogsAfterTransitionToNewLocation(float /*delay*/) {}
  void UpdateSafePositionBuilders() {}
};

}  // namespace game::castle
