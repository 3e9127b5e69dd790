#pragma once

#include "game/ui/sorted_view.h"

namespace game::castle {

// Placeholder: answers as when nothing is running.
class CrystalsPanel : public ui::SortedView {
 public:
  Ref<SceneObject> CrystalDummy() const { return Node(); }
};

}  // namespace game::castle
