#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::castle {

// Placeholder: answers as when nothing is running.
class PersonsDialogContent : public Settings {
 public:
  std::string GetName() const { return AssetName(); }
};

}  // namespace game::castle
