/*
 * Opens an address on a press of its button, which is listened to from creation. Interactable sees
 * the click first and can turn it down.
 */
#include "game/ui/dialogs/common/game_button.h"

#include "engine/core/class_registry.h"
#include "game/ui/buttons/animated_button.h"
#include "platform/host.h"
#include "platform/services.h"

namespace game::ui {

REGISTER_CLASS(GameButton);

void GameButton::Describe(Fields<GameButton>& fields) {
  // Optional, so that a button can be set up before it has a page to lead to.
  fields.Optional("_urlAndroid", &GameButton::_urlAndroid);
  fields.Optional("_urlIos", &GameButton::_urlIos);
  fields.Optional("_urlWebGL", &GameButton::_urlWebGL);
  fields.Optional("_urlUWP", &GameButton::_urlUWP);
  fields.Required("_button", &GameButton::_button);
}

bool GameButton::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  // A press with an empty address opens nothing but still counts as handled.
  if (IsPressed(selectedObj, _button) && !_urlAndroid.empty()) platform::Get().host.OpenUrl(_urlAndroid);
  return true;
}

}  // namespace game::ui
