#pragma once

#include "game/prelude.h"

namespace game::side_events {

// Placeholder: answers as when nothing is running.
class ArmorStageRewardItem : public Component {
 public:
  Ref<SceneObject> Dummy() const { return Node(); }
  void SetTakenState(bool /*smoothly*/) {}
};

}  // namespace game::side_events
