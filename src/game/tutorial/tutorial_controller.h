#pragma once

#include "game/prelude.h"

namespace game::board {
class Item;
}

namespace game::tutorial {

// Placeholder: answers as when nothing is running.
class TutorialController : public Object {
 public:
  bool CheckIfPassedTutorialStep(std::string_view /*step*/) const { return true; }
  void OnDefrostTransitionItem(const std::string& /*itemName*/) {}
  void OnUnlockLocker(int /*locationId*/) {}
  void OnUseBattlepassFieldItem(Ref<board::Item> /*item*/) {}
  void OnStartScrollScreens() {}
  void OnBuildObject(const std::string& /*objectName*/) {}
  void OnStartLoadLocation() {}
  void OpenBuilderObject() {}
  void OnCloseBuildingObject() {}
  void OnStartBuildObject() {}
  void OnAllActionAfterBuildLocationObjectComplete() {}
  void OnDisableMainScreen() {}
  void OnMainScreenReadyForInteraction() {}
};

}  // namespace game::tutorial
