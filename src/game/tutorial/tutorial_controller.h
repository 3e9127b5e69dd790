#pragma once

#include "game/prelude.h"

namespace game::tutorial {

// Placeholder: answers as when nothing is running.
class TutorialController : public Object {
 public:
  bool CheckIfPassedTutorialStep(std::string_view /*step*/) const { return true; }
  void OnStartScrollScreens() {}
  void OnBuildObject(const std::string& /*objectName*/) {}
  void OnDisableMainScreen() {}
  void OnMainScreenReadyForInteraction() {}
};

}  // namespace game::tutorial
