#pragma once

#include "game/prelude.h"

namespace game::ui {
class AnimatedButton;
}

namespace game::hud {

class EnergyPanel;
class InfoPanelController;

// Placeholder: answers as when nothing is running.
class GameScreenInterface : public Component {
 public:
  static void Describe(Fields<GameScreenInterface>& fields);

  void Init() {}
  void OnChangeCanvasSize() {}
  void OnChangeViewProgressScreen(float /*progress*/) {}
  Ref<ui::AnimatedButton> OpenStorageButton() const { return _openStorageButton; }
  Ref<hud::EnergyPanel> EnergyPanel() const { return nullptr; }
  Ref<hud::InfoPanelController> InfoPanelController() const { return _infoPanelController; }

 private:
  Ref<ui::AnimatedButton> _openStorageButton;
  Ref<hud::InfoPanelController> _infoPanelController;
};

}  // namespace game::hud
