/*
 * Turns taps away with false, before the base dialog hears of them, until `OnContentShown` has set
 * `_isShown`.
 */
#include "game/side_events/dig/armor_about_dialog.h"

#include "engine/core/class_registry.h"

namespace game::side_events {

REGISTER_CLASS(ArmorAboutDialog);

bool ArmorAboutDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  return _isShown && AboutDialog::GameObjectClickHandler(selectedObj);
}

bool ArmorAboutDialog::EmptyClickHandler() {
  return _isShown && AboutDialog::EmptyClickHandler();
}

}  // namespace game::side_events
