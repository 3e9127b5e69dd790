#include "game/hud/game_screen_interface.h"

#include "engine/core/class_registry.h"
#include "game/hud/info/info_panel_controller.h"
#include "game/ui/buttons/animated_button.h"

namespace game::hud {

REGISTER_CLASS(GameScreenInterface);
REGISTER_CLASS(InfoPanelController);

void GameScreenInterface::Describe(Fields<GameScreenInterface>& fields) {
  fields.Required("_openStorageButton", &GameScreenInterface::_openStorageButton);
  fields.Required("_infoPanelController", &GameScreenInterface::_infoPanelController);
}

}  // namespace game::hud
