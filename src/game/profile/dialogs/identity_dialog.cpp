/*
 * Holds what dialogs about the player's identity share: the name field, the large portrait and the
 * fading of the portraits. Text typed into the field is cleaned at each change and stored when
 * editing ends. Portraits made through CreateUserAvatar join a common list, and the fades run over
 * that list, so those a derived dialog creates before InitIdentity fade in with the large one.
 */
#include "game/profile/dialogs/identity_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/input_field.h"
#include "game/profile/dialogs/player_name.h"
#include "game/profile/dialogs/user_avatar.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/ui/avatars/user_avatar.h"
#include "game/ui/buttons/animated_button.h"

namespace game::profile {
namespace {

constexpr float kFadeTime = 0.4f;
constexpr float kFadeInDelay = 0.4f;
constexpr float kFadeOutDelay = 0.1f;
constexpr int kMainAvatarOrder = 10;

}  // namespace

void IdentityDialog::Describe(Fields<IdentityDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_editNameButton", &IdentityDialog::_editNameButton);
  fields.Required("_userNameInput", &IdentityDialog::_userNameInput);
  fields.Required("_userAvatarPrefab", &IdentityDialog::_userAvatarPrefab);
  fields.Required("_mainAvatarDummy", &IdentityDialog::_mainAvatarDummy);
}

void IdentityDialog::InitIdentity() {
  ListenTo(_editNameButton);
  _userNameInput->OnValueChanged.Add({this, &IdentityDialog::OnValueChanged});
  // The handler reads the field itself, so the text passed along is dropped.
  _userNameInput->OnEndEdit.Add({this, [this](const std::string&) { OnEndEditInputName(); }});
  _userNameInput->SetText(Player().InternetUserData().userName);

  UpdateMainAvatar();
  // Makes the portraits invisible at once, so that the fade below starts from nothing. It waits
  // 0.4 and lasts 0.4, which puts full visibility at 0.8. The large portrait has to be created
  // first to take part.
  HideAlphaPerson(false);
  ShowAlphaPerson();
}

bool IdentityDialog::Hide(bool needRemove) {
  HideAlphaPerson(true);
  return ClosableDialog::Hide(needRemove);
}

void IdentityDialog::OnValueChanged(const std::string& text) {
  // Only an invalid text is written back, so a cleaned name that passes the check is left alone.
  if (!IsValidPlayerName(text)) _userNameInput->SetText(SanitizePlayerName(text));
}

void IdentityDialog::OnEndEditInputName() {
  if (!shell::MainController::Instance()) return;  // Quitting also ends the editing, after the profile has gone.
  InternetUserData& identity = Player().InternetUserData();
  const std::string& text = _userNameInput->GetText();
  // An emptied field gets the stored name back, so an empty name never reaches the profile from
  // here.
  text.empty() ? _userNameInput->SetText(identity.userName) : identity.SetUserName(text);
}

Ref<EditUser::UserAvatar> IdentityDialog::CreateUserAvatar(std::string_view avatarName, Ref<SceneObject> dummy,
                                                           Callback<const std::string&> onSelect) {
  const Ref<EditUser::UserAvatar> avatar = Instantiate(_userAvatarPrefab, dummy);
  avatar->Init(avatarName, std::move(onSelect));
  avatar->HideChecker(false);
  avatar->ShowPerson();
  // The fades visit whatever is listed here, so a portrait that is destroyed on its own must be
  // taken out first.
  _avatars.push_back(avatar);
  return avatar;
}

void IdentityDialog::UpdateMainAvatar() {
  const std::string& avatarName = Player().InternetUserData().avatarName;
  if (_mainAvatar) {
    // An unchanged name keeps the present portrait instead of building it anew.
    if (_mainAvatar->GetAvatarName() == avatarName) return;
    // Removed from the list before it is destroyed, or the next fade would reach for a portrait
    // that is gone.
    std::erase(_avatars, _mainAvatar);
    DestroyImmediate(_mainAvatar->Node());
  }
  _mainAvatar = CreateUserAvatar(avatarName, _mainAvatarDummy);
  // The large portrait only displays the choice and was given no select handler.
  _mainAvatar->SetEnableInteraction(false);
  _mainAvatar->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kMainAvatarOrder);
}

void IdentityDialog::ShowAlphaPerson() {
  for (const Ref<EditUser::UserAvatar>& avatar : _avatars) avatar->View().SetAlphaPerson(1, kFadeTime, kFadeInDelay);
}

void IdentityDialog::HideAlphaPerson(bool smoothly) {
  for (const Ref<EditUser::UserAvatar>& avatar : _avatars) {
    // The smooth way waits 0.1 and is done at 0.5; the other takes effect without a fade.
    smoothly ? avatar->View().SetAlphaPerson(0, kFadeTime, kFadeOutDelay) : avatar->View().SetAlphaPerson(0);
  }
}

}  // namespace game::profile
