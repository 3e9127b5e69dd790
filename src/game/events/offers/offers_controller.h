#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::events {

// Placeholder: answers as when nothing is running.
class OffersController : public Settings {
 public:
  static Ref<OffersController> Load() { return nullptr; }
  void OnGameQuit() {}
};

}  // namespace game::events
