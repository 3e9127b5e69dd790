#pragma once

#include "game/prelude.h"

namespace game::shell {

// Placeholder: answers as when nothing is running.
class CloudSaveController : public Object {
 public:
  void OnUpdate() {}
  void OnGameLoaded() {}
  void OnChangeScreen() {}
  void Save(bool /*force*/) {}
};

}  // namespace game::shell
