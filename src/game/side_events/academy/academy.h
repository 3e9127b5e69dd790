#pragma once

#include "game/prelude.h"

namespace game::side_events {

// A timed series of special orders. Saved in the profile.
// Placeholder: answers as when nothing is running.
class Academy : public Object {
 public:
  static void Describe(Fields<Academy>&) {}

  void UpdateTime(double /*deltaTime*/, bool /*afterLoadGame*/, bool /*afterFocus*/) {}
};

}  // namespace game::side_events
