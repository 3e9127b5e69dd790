#pragma once

#include "game/prelude.h"

namespace game::side_events {

// Placeholder: answers as when nothing is running.
class AcademyGiftItem : public Component {
 public:
  Ref<SceneObject> Dummy() const { return Node(); }
  void UpdateState(bool /*isReceived*/, bool /*smoothly*/) {}
};

}  // namespace game::side_events
