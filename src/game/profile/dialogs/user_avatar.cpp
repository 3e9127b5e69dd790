/*
 * Puts a `ui::UserAvatar` portrait, created from a prefab under this node, together with a button
 * and a check mark. `Init` has to come before the calls that use the portrait, since `_userAvatar`
 * is set only there. A click that the base accepts hands the portrait's name to the callback
 * stored by `Init`.
 */
#include "game/profile/dialogs/user_avatar.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/ui/animation/transition.h"
#include "game/ui/avatars/user_avatar.h"
#include "game/ui/buttons/button_event_handler.h"

namespace game::profile::EditUser {
namespace {

constexpr float kViewScale = 0.8f;
constexpr float kCheckerTime = 0.2f;
constexpr int kCheckerOrder = 100;

}  // namespace

REGISTER_CLASS_AS(UserAvatar, "EditUser.UserAvatar");

void UserAvatar::Describe(Fields<UserAvatar>& fields) {
  fields.Required("_button", &UserAvatar::_button);
  fields.Required("_checker", &UserAvatar::_checker);
  fields.Required("_checkerCanvas", &UserAvatar::_checkerCanvas);
  fields.Required("_buttonEventHandler", &UserAvatar::_buttonEventHandler);
}

void UserAvatar::Init(std::string_view avatarName, Callback<const std::string&> onSelect) {
  _onSelect = std::move(onSelect);
  // `GameObjectClickHandler` calls `_onSelect` without testing it, so the button must not take
  // clicks when there is no callback.
  _button->SetInteractable(static_cast<bool>(_onSelect));
  ListenTo(_button);

  _userAvatar = Assets::Instantiate<ui::UserAvatar>("Interface/UserAvatars/UserAvatar", Node());
  _userAvatar->Node().SetLocalPosition(kZero);
  _userAvatar->Node().SetLocalScale(kOne * kViewScale);
  _userAvatar->SetAvatarName(avatarName);
  _userAvatar->SetSubstrate(ui::UserAvatarsConstants::MainSubstrate);
  _userAvatar->SetFrame(ui::UserAvatarsConstants::DefaultFrame);
  _userAvatar->SetEnableRibbon(false);
  _userAvatar->SetEnableFlag(false);
}

ui::UserAvatar& UserAvatar::View() const {
  return *_userAvatar;
}

const std::string& UserAvatar::GetAvatarName() const {
  return _userAvatar->GetAvatarName();
}

void UserAvatar::SetChecker(bool isShown, bool smoothly) {
  // A smooth call for the state already held stops here, so it does not start the tween again. A
  // call that is not smooth goes on even then: `_isShownChecker` starts as true, and the first
  // call may have to set the scale to match.
  if (std::exchange(_isShownChecker, isShown) == isShown && smoothly) return;
  ui::Pop(isShown, smoothly, kCheckerTime).Scale(_scaleCheckerLtd, _checker, isShown ? kOne : kZero);
}

void UserAvatar::ShowPerson() {
  _userAvatar->SetEnablePerson(true);
  _userAvatar->PlayShow();
}

void UserAvatar::SetEnableInteraction(bool enable) {
  _buttonEventHandler->SetEnable(enable, true);
}

void UserAvatar::SetSortingLayerAndOrder(std::string_view layer, int order) {
  _userAvatar->SetSortingLayerAndOrder(layer, order);
  ui::MoveToLayer(*_checkerCanvas, layer);
  // The mark has a canvas of its own and must be moved along with the portrait. With `order` 5 it
  // gets 105, and so stays above it.
  _checkerCanvas->SetOrder(order + kCheckerOrder);
}

bool UserAvatar::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) _onSelect(GetAvatarName());
  return true;
}

}  // namespace game::profile::EditUser
