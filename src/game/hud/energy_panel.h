#pragma once

#include "game/ui/sorted_view.h"

namespace game::hud {

// Placeholder: answers as when nothing is running.
class EnergyPanel : public ui::SortedView {
 public:
  Ref<SceneObject> EnergyDummy() const { return Node(); }
};

}  // namespace game::hud
