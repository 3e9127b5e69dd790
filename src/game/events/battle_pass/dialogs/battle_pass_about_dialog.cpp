/*
 * Starts the pictures once the dialog is up, and uses their playing time to hold back both taps
 * and the close button.
 */
#include "game/events/battle_pass/dialogs/battle_pass_about_dialog.h"

#include "engine/core/class_registry.h"
#include "game/ui/buttons/animated_button.h"

namespace game::events {

REGISTER_CLASS(BattlePassAboutDialog);

void BattlePassAboutDialog::OnShownComplete() {
  FadeIn();
  const float time = PlayContent("show");
  SetIgnoreTime(time);
  _closeButton->ShowScale(true, time);
}

}  // namespace game::events
