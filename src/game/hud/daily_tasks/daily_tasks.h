#pragma once

#include "game/prelude.h"

namespace game::hud {

// The day's star targets. Saved in the profile, which counts their time down.
// Placeholder: answers as when nothing is running.
class DailyTasks : public Object {
 public:
  static void Describe(Fields<DailyTasks>&) {}

  bool isAvailable = false;
  double time = 0;

  Event<> OnTimeIsUp;

  void Init() {}
  bool CheckAreNotChoppedRewards() const { return false; }
};

}  // namespace game::hud
