#include "game/castle/interface/main_screen_interface.h"

#include "engine/core/class_registry.h"
#include "game/castle/interface/star_panel.h"

namespace game::castle {

REGISTER_CLASS(MainScreenInterface);
REGISTER_CLASS(StarPanel);

void MainScreenInterface::Init() {
  _leftHudInfo = shell::GameObjectInfo(Node().FindChild("LeftHud"));
  _rightHudInfo = shell::GameObjectInfo(Node().FindChild("RightHud"));
  _bottomHudInfo = shell::GameObjectInfo(Node().FindChild("BottomHud"));
}

Ref<StarPanel> MainScreenInterface::StarPanel() const {
  return Node().GetInChildren<castle::StarPanel>();
}

}  // namespace game::castle
