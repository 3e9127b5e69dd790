#pragma once

#include "game/prelude.h"

namespace game::hud {

// The calendar of gifts for coming back each day. Saved in the profile.
// Placeholder: answers as when nothing is running.
class DailyRewards : public Object {
 public:
  static void Describe(Fields<DailyRewards>&) {}

  void Init() {}
  bool CheckNeedOpenDialog() const { return false; }
};

}  // namespace game::hud
