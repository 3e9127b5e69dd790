#pragma once

#include "game/prelude.h"

namespace game::tutorial {

// Placeholder: answers as when nothing is running.
class TutorialController : public Object {
 public:
  void OnStartScrollScreens() {}
  void OnBuildObject(const std::string& /*objectName*/) {}
  void OnDisableMainScreen() {}
  void OnMainScreenReadyForInteraction() {}
};

}  // namespace game::tutorial
