#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class InputField;
}

namespace game::profile {

namespace EditUser {
class UserAvatar;
}

// The base of the two dialogs that show who the player is: a large portrait, and a field in which the name can be
// edited. Forbidden characters vanish as they are typed, and the name is stored when the editing ends.
class IdentityDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<IdentityDialog>& fields);

  bool Hide(bool needRemove) override;

 protected:
  // The pause between this dialog's leaving and the coming of the one it leads to.
  static constexpr float kNextDialogDelay = 0.4f;

  // Fills the name field and the portrait, and fades all the persons in.
  void InitIdentity();
  void UpdateMainAvatar();
  // It comes and goes with the dialog from then on. See `EditUser::UserAvatar::Init` for `onSelect`.
  Ref<EditUser::UserAvatar> CreateUserAvatar(std::string_view avatarName, Ref<SceneObject> dummy,
                                             Callback<const std::string&> onSelect = {});

  Ref<ui::AnimatedButton> _editNameButton;
  Ref<InputField> _userNameInput;

 private:
  void OnValueChanged(const std::string& text);
  void OnEndEditInputName();
  void ShowAlphaPerson();
  void HideAlphaPerson(bool smoothly);

  Ref<EditUser::UserAvatar> _userAvatarPrefab;
  Ref<SceneObject> _mainAvatarDummy;

  Ref<EditUser::UserAvatar> _mainAvatar;
  std::vector<Ref<EditUser::UserAvatar>> _avatars;
};

}  // namespace game::profile
