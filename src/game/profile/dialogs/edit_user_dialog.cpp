/*
 * Fills a scrolling list with the available portraits and lets the player pick one or edit the
 * name. The stored avatar name is the one source of truth: a choice is written there first, and
 * then the check marks and the large portrait are brought into line with it. The base dialog
 * handles the name field, the large portrait and the fading.
 */
#include "game/profile/dialogs/edit_user_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/profile/dialogs/user_avatar.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/user.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/ui/avatars/user_avatar.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::profile {
namespace {

constexpr float kScrollTime = 0.4f;
constexpr int kOrderStep = 10;

const std::string& CurrentAvatarName() {
  return Player().InternetUserData().avatarName;
}

}  // namespace

REGISTER_CLASS(EditUserDialog);

void EditUserDialog::Describe(Fields<EditUserDialog>& fields) {
  fields.Base<IdentityDialog>();
  fields.Required("_scrollRect", &EditUserDialog::_scrollRect);
  fields.Required("_descriptionText", &EditUserDialog::_descriptionText);
}

void EditUserDialog::Init(bool force, ui::TypeDialog parent) {
  _parent = parent;
  // The list must exist before the marks are set and before InitIdentity, whose fade covers the
  // portraits created so far.
  CreateList();
  UpdateSelectedAvatar(false);
  InitIdentity();
  EditName();
  _descriptionText->SetActive(force);
  // Set as soon as the dialog opens, whether or not the player then changes anything.
  Player().InternetUserData().SetWasEditProfile(true);
}

void EditUserDialog::CreateList() {
  int order = GetSortingOrder() + kOrderStep;
  for (const char* person : ui::UserAvatarsConstants::AvailablePersons) {
    const auto avatar = CreateUserAvatar(person, _scrollRect->Content(), {this, &EditUserDialog::SelectAvatar});
    avatar->View().PlayRandomStayFrame();
    avatar->View().EnableStaticMode(true);
    // Each portrait gets its own sorting order, one step above the last. In a dialog of order 100
    // the large portrait has 110 and the list starts at 120, then 130.
    avatar->SetSortingLayerAndOrder(GetSortingLayer(), order += kOrderStep);
    _listAvatars.push_back(avatar);
  }
}

void EditUserDialog::SelectAvatar(const std::string& avatarName) {
  // Choosing the current portrait again, or any while the dialog is closing, does nothing.
  if (avatarName == CurrentAvatarName() || WillBeHide()) return;
  // Must come before the two updates, which read the stored name and not the argument.
  Player().InternetUserData().SetAvatarName(avatarName);
  UpdateSelectedAvatar(true);
  UpdateMainAvatar();
}

void EditUserDialog::UpdateSelectedAvatar(bool smoothly) {
  for (const Ref<EditUser::UserAvatar>& avatar : _listAvatars) {
    avatar->GetAvatarName() == CurrentAvatarName() ? avatar->ShowChecker(smoothly) : avatar->HideChecker(smoothly);
  }
}

// Runs once the dialog is fully shown. When no portrait in the list bears the stored name, the
// list stays where it is.
void EditUserDialog::FocusToCurrentAvatar() {
  for (const Ref<EditUser::UserAvatar>& avatar : _listAvatars) {
    if (avatar->GetAvatarName() != CurrentAvatarName()) continue;
    shell::ScrollRectExtensions::ScrollToItem(_scrollRect, avatar->Node(), kScrollTime, {}, Ease::OutBack);
  }
}

void EditUserDialog::EditName() {
  _userNameInput->Activate();
}

bool EditUserDialog::Hide(bool needRemove) {
  // Asked before the base class hides the dialog, so that a repeated Hide during the closing does
  // not open the options twice.
  if (_parent == ui::TypeDialog::Options && !WillBeHide()) Dialogs().OpenOptionsDialog(kNextDialogDelay);
  return IdentityDialog::Hide(needRemove);
}

bool EditUserDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The base class decides first; a click it turns down does not reach the name button.
  if (!IdentityDialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _editNameButton)) EditName();
  return true;
}

}  // namespace game::profile
