#pragma once

#include "game/prelude.h"

namespace game::castle {

// Placeholder: answers as when nothing is running.
class LocationProgressPanel : public Component {
 public:
  Ref<SceneObject> CastleIcon() const { return Node(); }
};

}  // namespace game::castle
