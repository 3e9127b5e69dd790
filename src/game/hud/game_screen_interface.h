#pragma once

#include "game/prelude.h"
#include "game/shell/helpers/game_object_info.h"
#include "game/ui/interactable.h"

namespace engine {
class Button;
}  // namespace engine

namespace game::hud {

class EnergyPanel;
class InfoPanelController;

// What is drawn over the board: the energy panel at the top, and the castle button, the info panel and the storage
// button at the bottom. They slide in from the edges as the carousel brings the board into view.
class GameScreenInterface : public ui::Interactable {
 public:
  static void Describe(Fields<GameScreenInterface>& fields);

  void Init();
  void OnChangeCanvasSize();
  // From 0, out of sight, to 1.
  void OnChangeViewProgressScreen(float progress);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

  Ref<SceneObject> RectTransform() const { return _rectTransform; }
  Ref<ui::AnimatedButton> OpenStorageButton() const { return _openStorageButton; }
  Ref<hud::EnergyPanel> EnergyPanel() const { return _energyPanel; }
  Ref<hud::InfoPanelController> InfoPanelController() const { return _infoPanelController; }

 private:
  void InitGameObjectInfos();
  void InitButtons();
  void CheckNeedOnChangeSafeAreaContainer(bool smoothly);
  // Runs `update` with both groups at rest, and puts them back where they were.
  void PrepareHudForUpdateHidePosition(FunctionView<void()> update);
  void UpdateHidePositionObjectInfos();
  void UpdateHidePositionPanelControllerInfo();
  void SwitchEnergyMultiplier();

  Ref<SceneObject> _safeAreaContainer;
  Ref<SceneObject> _rectTransform;
  Ref<SceneObject> _topHud;
  Ref<SceneObject> _botoomHud;
  Ref<hud::EnergyPanel> _energyPanel;
  Ref<Button> _openMainScreenButton;
  Ref<ui::AnimatedButton> _openStorageButton;
  Ref<hud::InfoPanelController> _infoPanelController;

  shell::GameObjectInfo _topHudInfo;
  shell::GameObjectInfo _bottomHudInfo;
  shell::GameObjectInfo _energyPanelInfo;
  shell::GameObjectInfo _openMainScreenButtonInfo;
  shell::GameObjectInfo _openChamberButtonInfo;
  shell::GameObjectInfo _infoPanelControllerInfo;
};

}  // namespace game::hud
