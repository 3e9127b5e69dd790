#pragma once

#include "engine/animation/tween.h"
#include "game/ui/sorted_view.h"

namespace game::castle {

// Placeholder: answers as when nothing is running.
class StarPanel : public ui::SortedView {
 public:
  Ref<SceneObject> StarDummy() const { return Node(); }
  float StartFlyStar(Ref<SceneObject> /*parent*/, int /*count*/, Action onComplete) {
    return Tween::DelayedCall(this, 1, std::move(onComplete)).Duration();
  }
};

}  // namespace game::castle
