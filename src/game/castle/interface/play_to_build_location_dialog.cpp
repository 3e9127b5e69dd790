/*
 * Runs the explanation dialog as a chain: once the dialog is in, the content clip plays, and when
 * that ends the play button on the castle HUD starts to blink. Hide runs the chain backwards,
 * stopping the blink first and letting the base dialog leave only after the content's closing
 * clip.
 */
#include "game/castle/interface/play_to_build_location_dialog.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/shell/screens/main_screen.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/focus.h"

namespace game::castle {
namespace {

constexpr float kBlinkPeriod = 3;
constexpr float kFirstBlinkDelay = 0.5f;

}  // namespace

REGISTER_CLASS(PlayToBuildLocationDialog);

void PlayToBuildLocationDialog::Describe(Fields<PlayToBuildLocationDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_focus", &PlayToBuildLocationDialog::_focus);
  fields.Required("_gamePlayOrderAnimator", &PlayToBuildLocationDialog::_gamePlayOrderAnimator);
}

void PlayToBuildLocationDialog::Init() {
  _focus->Hide(false);
  _closeButton->HideScale(false);
  OnChangeSafeArea(false);
}

// A dialog that began to leave while it came in stays on its way out.
void PlayToBuildLocationDialog::OnShownComplete() {
  if (WillBeHide()) return;
  ShowContent({this, &PlayToBuildLocationDialog::PlayBlinkAnimationPlayButton});
  _closeButton->ShowScale(true);
}

bool PlayToBuildLocationDialog::Hide(bool needRemove) {
  // Set before anything else, so that an OnShownComplete arriving later returns early and doesn't
  // bring the content back.
  SetWillBeHide(true);
  StopBlinkAnimationPlayButton();
  _closeButton->HideScale(true);
  HideContent({this, [this, needRemove] { Dialog::Hide(needRemove); }});
  return true;
}

bool PlayToBuildLocationDialog::EmptyClickHandler() {
  // The base handler decides first; if it refuses the click, Hide isn't called and the dialog
  // stays.
  return ClosableDialog::EmptyClickHandler() && Hide(true);
}

void PlayToBuildLocationDialog::ShowContent(Action onComplete) {
  _contentAnimationLtd.Cancel();
  _gamePlayOrderAnimator->SetTrigger("show");
  _contentAnimationLtd = Tween::DelayedCall(this, _gamePlayOrderAnimator->ClipLength("show"), std::move(onComplete));
}

void PlayToBuildLocationDialog::HideContent(Action onComplete) {
  // Drops a pending wait from ShowContent. Otherwise its completion could start the blink again
  // after Hide had stopped it.
  _contentAnimationLtd.Cancel();
  _gamePlayOrderAnimator->SetTrigger("hide");
  Tween::DelayedCall(this, _gamePlayOrderAnimator->ClipLength("hide"), std::move(onComplete));
}

void PlayToBuildLocationDialog::PlayBlinkAnimationPlayButton() {
  CastleHud().OpenGameScreenButton()->PlayRepeatingBlinkAnimation(kBlinkPeriod, kFirstBlinkDelay);
}

void PlayToBuildLocationDialog::StopBlinkAnimationPlayButton() {
  CastleHud().OpenGameScreenButton()->StopRepeatingBlinkAnimation();
}

}  // namespace game::castle
