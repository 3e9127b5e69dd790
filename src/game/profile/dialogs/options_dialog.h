#pragma once

#include "game/profile/dialogs/identity_dialog.h"

namespace game::ui {
class CustomButton;
}

namespace game::profile {

class OptionsButton;

// The game's settings: the player's name and portrait, four switches, signing in, and the ways to the support, the
// privacy page and several other dialogs. It leaves when it opens one of those, and they open a new one in turn.
class OptionsDialog : public IdentityDialog {
 public:
  static void Describe(Fields<OptionsDialog>& fields);

  void Init() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void UpdateToggles();
  void OnClickMusicButton();
  void OnClickSoundButton();
  void OnClickVibrationButton();
  void OnClickHelpButton();

  void OpenEditUserDialog();
  void OpenViewLocationsDialog();
  void OpenMoreGameDialog();
  void OpenCheatDialog();
  void RemoveSave();
  void ContactUs();

  void OnClickAppleButton();
  void OnClickGooglePlayGamesButton();
  // Both shrink the button away, and bring it back with its new caption if it has a use.
  void UpdateStateAppleButton(bool smoothly);
  void UpdateStateGooglePlayGamesButton(bool smoothly);
  void ScaleSignInButton(Ref<ui::CustomButton> button, Tween& ltd, bool isShown, bool smoothly, Action onComplete = {});

  Ref<OptionsButton> _musicButton;
  Ref<OptionsButton> _soundButton;
  Ref<OptionsButton> _vibrationButton;
  Ref<OptionsButton> _helpButton;
  Ref<ui::AnimatedButton> _editUserButton;
  Ref<ui::AnimatedButton> _contactUsButton;
  Ref<ui::AnimatedButton> _privacyPolicyButton;
  Ref<ui::AnimatedButton> _viewLocationsButton;
  Ref<ui::AnimatedButton> _removeSaveButton;
  Ref<ui::AnimatedButton> _moreGamesButton;
  Ref<ui::AnimatedButton> _cheatButton;
  Ref<ui::CustomButton> _appleButton;
  Ref<ui::CustomButton> _googleButton;

  Tween _scaleAppleButtonLtd;
  Tween _scaleGoogleButtonLtd;
};

}  // namespace game::profile
