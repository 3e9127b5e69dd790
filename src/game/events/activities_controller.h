#pragma once

#include "game/prelude.h"

namespace game::events {

// Placeholder: answers as when nothing is running.
class ActivitiesController : public Object {
 public:
  void OnUpdate() {}
};

}  // namespace game::events
