/*
 * Logs pointer presses and releases on probe items, and hides their dialog when its close button
 * is pressed.
 */
#include "game/devtools/cheats/test_dialog.h"

#include "engine/core/class_registry.h"
#include "game/shell/log.h"
#include "game/ui/buttons/animated_button.h"

namespace game::devtools::Test {

REGISTER_CLASS_AS(Item, "Test.Item");
REGISTER_CLASS(TestDialog);

void Item::OnPointerDown(const PointerEvent&) {
  shell::Log::Message("OnPointerDown");
}

void Item::OnPointerUp(const PointerEvent&) {
  shell::Log::Message("OnPointerUp");
}

void TestDialog::Describe(Fields<TestDialog>& fields) {
  // Adds the fields that Dialog describes to the dialog's own.
  fields.Base<Dialog>();
  fields.Required("_closeButton", &TestDialog::_closeButton);
}

void TestDialog::Init() {
  ListenTo(_closeButton);
}

bool TestDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The base has the first say; a click it refuses cannot close the dialog.
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _closeButton)) Hide(true);
  return true;
}

}  // namespace game::devtools::Test
