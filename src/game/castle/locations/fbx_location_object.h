#pragma once

#include "game/prelude.h"

namespace game::castle {

// Marks an animated figure that stands in a location, and sees to it that the figure is opaque and never masked.
class FbxLocationObject : public Component {
 private:
  void WhenCreated() override;
};

}  // namespace game::castle
