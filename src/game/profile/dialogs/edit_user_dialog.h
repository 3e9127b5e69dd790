#pragma once

#include "game/profile/dialogs/identity_dialog.h"

namespace engine {
class ScrollView;
}

namespace game::profile {

// Lets the player choose the name and the portrait that the tournaments show. Each change is stored at once.
class EditUserDialog : public IdentityDialog {
 public:
  static void Describe(Fields<EditUserDialog>& fields);

  // With `force` the player did not ask for it, and a line explains why it is there. When `parent` is the options
  // dialog, that opens again afterwards.
  void Init(bool force, ui::TypeDialog parent);

  void SelectAvatar(const std::string& avatarName);
  void EditName();

  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  using IdentityDialog::Init;

  void OnShownComplete() override { FocusToCurrentAvatar(); }
  void CreateList();
  void UpdateSelectedAvatar(bool smoothly);
  void FocusToCurrentAvatar();

  Ref<ScrollView> _scrollRect;
  Ref<SceneObject> _descriptionText;

  ui::TypeDialog _parent = ui::TypeDialog::None;
  std::vector<Ref<EditUser::UserAvatar>> _listAvatars;
};

}  // namespace game::profile
