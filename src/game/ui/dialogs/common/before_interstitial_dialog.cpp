/*
 * Triggers the clapperboard's "action" animation when the dialog has been shown, and hides the
 * dialog when told that the advertisement has closed, with or without a reward.
 */
#include "game/ui/dialogs/common/before_interstitial_dialog.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"

namespace game::ui {

REGISTER_CLASS(BeforeInterstitialDialog);

void BeforeInterstitialDialog::Describe(Fields<BeforeInterstitialDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_clapperboard", &BeforeInterstitialDialog::_clapperboard);
}

void BeforeInterstitialDialog::PlayClapperboard() {
  _clapperboard->SetTrigger("action");
}

}  // namespace game::ui
