/*
 * Runs the settings dialog: `Init` subscribes to the buttons and brings them to the player's
 * state, and `GameObjectClickHandler` then sends a click to its handler. The four switches write
 * to the profile through `Player()` and are redrawn from it, so the dialog keeps no copy of their
 * state. The two sign-in buttons are updated in a chain: shrink, rebuild the layout, read the
 * sign-in state and, if the button has a use, set its caption and grow it again.
 */
#include "game/profile/dialogs/options_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/ui/layout/layout.h"
#include "game/profile/dialogs/options_button.h"
#include "game/profile/sign_in/authorization_manager.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/main_controller.h"
#include "game/shell/services/links.h"
#include "game/shell/text/text_extensions.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/buttons/custom_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::profile {
namespace {

constexpr TypeAuthorizationProvider kApple = TypeAuthorizationProvider::Apple;
constexpr TypeAuthorizationProvider kGoogle = TypeAuthorizationProvider::GooglePlayGames;

constexpr int kSignInTextId = 651;
constexpr int kSignOutTextId = 652;
// Seconds for one scaling. A smooth update that brings the button back has two of them, so it
// takes about 0.8 seconds.
constexpr float kSignInButtonTime = 0.4f;

AuthorizationManager& Authorization() {
  return App().AuthorizationManager();
}

}  // namespace

REGISTER_CLASS(OptionsDialog);

void OptionsDialog::Describe(Fields<OptionsDialog>& fields) {
  fields.Base<IdentityDialog>();
  fields.Required("_musicButton", &OptionsDialog::_musicButton);
  fields.Required("_soundButton", &OptionsDialog::_soundButton);
  fields.Required("_vibrationButton", &OptionsDialog::_vibrationButton);
  fields.Required("_helpButton", &OptionsDialog::_helpButton);
  fields.Required("_editUserButton", &OptionsDialog::_editUserButton);
  fields.Required("_contactUsButton", &OptionsDialog::_contactUsButton);
  fields.Required("_privacyPolicyButton", &OptionsDialog::_privacyPolicyButton);
  fields.Required("_viewLocationsButton", &OptionsDialog::_viewLocationsButton);
  fields.Required("_removeSaveButton", &OptionsDialog::_removeSaveButton);
  fields.Required("_moreGamesButton", &OptionsDialog::_moreGamesButton);
  fields.Required("_cheatButton", &OptionsDialog::_cheatButton);
  fields.Required("_appleButton", &OptionsDialog::_appleButton);
  fields.Required("_googleButton", &OptionsDialog::_googleButton);
}

void OptionsDialog::Init() {
  ListenTo(_musicButton->Button(), _soundButton->Button(), _vibrationButton->Button(), _helpButton->Button());
  ListenTo(_editUserButton, _contactUsButton, _privacyPolicyButton, _viewLocationsButton, _removeSaveButton,
           _moreGamesButton, _cheatButton, _appleButton->Button(), _googleButton->Button());
  UpdateToggles();
  // The dialog is only being set up, so neither button is animated. The click handlers run the
  // same updates with `true`.
  UpdateStateAppleButton(false);
  UpdateStateGooglePlayGamesButton(false);
  _cheatButton->Node().SetActive(App().IsCheatMode());
  InitIdentity();
}

bool OptionsDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // A click that the base turns down reaches none of the handlers below, and the caller gets the
  // same false.
  if (!IdentityDialog::GameObjectClickHandler(selectedObj)) return false;

  // The tests are not chained with `else`, so the later ones still read the button fields after a
  // handler has called `Hide(true)`. A handler must therefore leave this object and its buttons
  // alive until the function returns.
  if (IsPressed(selectedObj, _musicButton->Button())) OnClickMusicButton();
  if (IsPressed(selectedObj, _soundButton->Button())) OnClickSoundButton();
  if (IsPressed(selectedObj, _vibrationButton->Button())) OnClickVibrationButton();
  if (IsPressed(selectedObj, _helpButton->Button())) OnClickHelpButton();
  if (IsPressed(selectedObj, _cheatButton)) OpenCheatDialog();
  if (IsPressed(selectedObj, _editUserButton)) OpenEditUserDialog();
  if (IsPressed(selectedObj, _contactUsButton)) ContactUs();
  if (IsPressed(selectedObj, _privacyPolicyButton)) shell::CommonFunctions::OpenPrivacyPolicy();
  if (IsPressed(selectedObj, _viewLocationsButton)) OpenViewLocationsDialog();
  if (IsPressed(selectedObj, _removeSaveButton)) RemoveSave();
  if (IsPressed(selectedObj, _moreGamesButton)) OpenMoreGameDialog();
  if (IsPressed(selectedObj, _appleButton->Button())) OnClickAppleButton();
  if (IsPressed(selectedObj, _googleButton->Button())) OnClickGooglePlayGamesButton();
  return true;
}

// Redraws all four switches whichever one was clicked, so each of them shows what the profile
// holds and not what the click asked for.
void OptionsDialog::UpdateToggles() {
  const User& user = Player();
  _musicButton->SetEnable(user.musicEnabled);
  _soundButton->SetEnable(user.soundEnabled);
  _vibrationButton->SetEnable(user.vibrationEnabled);
  _helpButton->SetEnable(user.helpEnabled);
}

void OptionsDialog::OnClickMusicButton() {
  // The present value is read from the profile at the click. If it is true, false is stored, and
  // `UpdateToggles` then calls `SetEnable(false)`, which strikes the button through.
  Player().SetEnableMusic(!Player().musicEnabled);
  UpdateToggles();
}

void OptionsDialog::OnClickSoundButton() {
  Player().SetEnableSound(!Player().soundEnabled);
  UpdateToggles();
}

void OptionsDialog::OnClickVibrationButton() {
  Player().SetEnableVibration(!Player().vibrationEnabled);
  UpdateToggles();
}

void OptionsDialog::OnClickHelpButton() {
  Player().SetEnableHelp(!Player().helpEnabled);
  UpdateToggles();
}

void OptionsDialog::OpenEditUserDialog() {
  Hide(true);
  // `TypeDialog::Options` tells the next dialog where the player came from, as this one is already
  // leaving.
  Dialogs().OpenEditUserDialog(false, kNextDialogDelay, ui::TypeDialog::Options, {});
}

void OptionsDialog::OpenViewLocationsDialog() {
  Hide(true);
  Dialogs().OpenViewLocationsDialog(kNextDialogDelay, -1, "options_dialog");
}

void OptionsDialog::OpenMoreGameDialog() {
  Dialogs().OpenMoreGamesDialog(ui::TypeDialog::Options, false, kNextDialogDelay);
  Hide(true);
}

// Passes no delay, unlike the other ways into a dialog from here.
void OptionsDialog::OpenCheatDialog() {
  Hide(true);
  Dialogs().OnOpenCheaterDialog();
}

// Deletes nothing itself: it only leads to the dialog that asks for confirmation.
void OptionsDialog::RemoveSave() {
  Hide(true);
  Dialogs().OpenDialog(ui::TypeDialog::ConfirmRemoveProgress, kNextDialogDelay);
}

// The dialog stays open. The mail is made out with the user id from the authorization manager.
void OptionsDialog::ContactUs() {
  shell::Links::Open(shell::Links::SupportMail(Authorization().GetUserId()));
}

// Works as a switch. A signed-out player starts a sign-in, and the button is updated when
// `LoginForce` calls back; a signed-in one is signed out, and since `Logout` takes no callback,
// the update follows at once. An unsupported provider ends the call before either.
void OptionsDialog::OnClickAppleButton() {
  if (!Authorization().IsSupportedByType(kApple)) return;
  const Action update{this, [this] { UpdateStateAppleButton(true); }};
  if (!Authorization().CheckLoggedByType(kApple)) return Authorization().LoginForce(kApple, update);
  Authorization().Logout(kApple);
  update();
}

// Never signs out, unlike its Apple counterpart. For a player who is already signed in it only
// updates the button, which then shrinks away and stays hidden.
void OptionsDialog::OnClickGooglePlayGamesButton() {
  if (!Authorization().IsSupportedByType(kGoogle)) return;
  const Action update{this, [this] { UpdateStateGooglePlayGamesButton(true); }};
  // The button can outlast the sign-in. Signing out would delete the server's copy, and leave the player signed in.
  Authorization().CheckLoggedByType(kGoogle) ? update() : Authorization().LoginForce(kGoogle, update);
}

// Support and sign-in state are read in the callback, after the shrinking, so the caption changes
// while the button is at zero scale and fits the state of that moment. A signed-in player gets
// text 652, a signed-out one 651. Without support the callback returns early and the button stays
// at zero.
void OptionsDialog::UpdateStateAppleButton(bool smoothly) {
  const auto showIfUseful = [this, smoothly] {
    if (!Authorization().IsSupportedByType(kApple)) return;
    const bool isSignedIn = Authorization().CheckLoggedByType(kApple);
    shell::SetLocalizedText(_appleButton->Text(), isSignedIn ? kSignOutTextId : kSignInTextId);
    ScaleSignInButton(_appleButton, _scaleAppleButtonLtd, true, smoothly);
  };
  ScaleSignInButton(_appleButton, _scaleAppleButtonLtd, false, smoothly, {this, showIfUseful});
}

// The button comes back only for a supported provider with no one signed in, so the sign-in
// caption is the only one it needs.
void OptionsDialog::UpdateStateGooglePlayGamesButton(bool smoothly) {
  const auto showIfUseful = [this, smoothly] {
    if (!Authorization().IsSupportedByType(kGoogle) || Authorization().CheckLoggedByType(kGoogle)) return;
    shell::SetLocalizedText(_googleButton->Text(), kSignInTextId);
    ScaleSignInButton(_googleButton, _scaleGoogleButtonLtd, true, smoothly);
  };
  ScaleSignInButton(_googleButton, _scaleGoogleButtonLtd, false, smoothly, {this, showIfUseful});
}

// Scales the button to one or zero and rebuilds the dialog's layout when that is done, so the
// neighbours close up after a shrink and make room after a growth. The rebuild precedes
// `onComplete`, which may already start the next scaling. `onComplete` is captured by value
// because a smooth scaling ends after this call has returned. `ltd` is the button's own tween, so
// the Apple and Google buttons can move independently.
void OptionsDialog::ScaleSignInButton(Ref<ui::CustomButton> button, Tween& ltd, bool isShown, bool smoothly,
                                      Action onComplete) {
  const auto closeRanks = [this, onComplete] {
    Layout::RebuildNow(Node());
    onComplete();
  };
  ui::Pop(isShown, smoothly, kSignInButtonTime).Scale(ltd, button, isShown ? kOne : kZero, {this, closeRanks});
}

}  // namespace game::profile
