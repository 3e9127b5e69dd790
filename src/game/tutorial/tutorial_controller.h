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
  void OnGameScreenReadyForInteraction() {}
  void OnDisableGameScreen() {}
  void OnCreateItem() {}
  void OnForgetItem() {}
  void OnAddItemInGameField() {}
  void TransitionItemToMainGameField() {}
  void OnStartDragItem() {}
  void OnEndDragItem() {}
  void OnSpawnerDefrost() {}
  void OnUseFactory() {}
  void OnFactoryCompleteRecipe() {}
  void OnClickCreationHub() {}
  void OnDecrementHealthCreationHub() {}
  void OnAddItemInStorage() {}
  void OnStartMerge(const std::string& /*nameA*/, const std::string& /*nameB*/) {}
  void OnSpawnItem(const std::string& /*itemName*/) {}
  void OnTransitionItem(const std::string& /*itemName*/) {}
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
  void OnCompleteTask() {}
  void OnEndCompleteTask() {}
  void OnAttachedItemInBox(const std::string& /*itemName*/) {}
  void OnCreatedItemInBox(const std::string& /*itemName*/) {}
  void OnAddItemInGameFieldFromBox(const std::string& /*itemName*/) {}
  bool TryStartStep_10(float /*delay*/) { return false; }
  void OnShowShowBottomHudInMainScreen() {}
};

}  // namespace game::tutorial
