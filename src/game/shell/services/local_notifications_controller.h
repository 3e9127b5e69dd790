#pragma once

#include "game/prelude.h"

namespace game::shell {

// Placeholder: answers as when nothing is running.
class LocalNotificationsController : public Object {
 public:
  void OnGameFocus(bool /*hasFocus*/) {}
};

}  // namespace game::shell
