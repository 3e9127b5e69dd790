#pragma once

#include "game/ui/sorted_view.h"

namespace game::castle {

// Placeholder: answers as when nothing is running.
class StarPanel : public ui::SortedView {
 public:
  Ref<SceneObject> StarDummy() const { return Node(); }
};

}  // namespace game::castle
