#pragma once

#include "game/prelude.h"

namespace game::hud {

class EnergyPanel;
class InfoPanelController;

// Placeholder: answers as when nothing is running.
class GameScreenInterface : public Component {
 public:
  Ref<hud::EnergyPanel> EnergyPanel() const { return nullptr; }
  Ref<hud::InfoPanelController> InfoPanelController() const { return nullptr; }
};

}  // namespace game::hud
