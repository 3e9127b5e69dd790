#pragma once

#include "game/prelude.h"

namespace game::shell {

// Placeholder: answers as when nothing is running.
class AndroidInAppUpdateController {
 public:
  static void CheckForUpdate(Ref<Object> /*runner*/) {}
  static bool TryShowUpdate(Ref<Object> /*runner*/, Action /*onStart*/, Delegate<bool()> /*canShow*/) { return false; }
};

}  // namespace game::shell
