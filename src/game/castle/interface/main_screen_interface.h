#pragma once

#include "game/shell/helpers/game_object_info.h"

namespace game::ui {
class AnimatedButton;
}

namespace game::castle {

class CrystalsPanel;
class LocationProgressPanel;
class StarPanel;

// Placeholder: answers as when nothing is running.
class MainScreenInterface : public Component {
 public:
  void Init();
  void OnEnableScreen() {}
  void OnChangeViewProgressScreen(float /*progress*/) {}
  void OnChangeCanvasSize() {}

  float ShowAllHud(bool /*smoothly*/, float /*delay*/, Action = {}) { return 0; }
  float ShowLeftAndRightHud(bool /*smoothly*/, float /*delay*/, Action = {}) { return 0; }
  float ShowBottomHud(bool /*smoothly*/, float /*delay*/, Action = {}) { return 0; }
  float HideAllHud(bool /*smoothly*/, float /*delay*/) { return 0; }
  float HideLeftAndRightHud(bool /*smoothly*/, float /*delay*/) { return 0; }
  float HideBottomHud(bool /*smoothly*/, float /*delay*/, Action = {}) { return 0; }

  bool IsTopHudShown() const { return false; }
  bool IsBottomHudShown() const { return false; }
  bool IsTopHupShowComplete() const { return true; }
  bool IsBottomHupShowComplete() const { return true; }
  float HeightTopHud() const { return 0; }
  const shell::GameObjectInfo& LeftHudObjectInfo() const { return _leftHudInfo; }
  const shell::GameObjectInfo& RightHudObjectInfo() const { return _rightHudInfo; }
  const shell::GameObjectInfo& BottomHudObjectInfo() const { return _bottomHudInfo; }

  Ref<ui::AnimatedButton> OpenGameScreenButton() const { return nullptr; }
  Ref<castle::LocationProgressPanel> LocationProgressPanel() const { return nullptr; }
  Ref<CrystalsPanel> CrystalPanel() const { return nullptr; }
  Ref<castle::StarPanel> StarPanel() const;

 private:
  shell::GameObjectInfo _leftHudInfo;
  shell::GameObjectInfo _rightHudInfo;
  shell::GameObjectInfo _bottomHudInfo;
};

}  // namespace game::castle
