#pragma once

#include "engine/animation/tween.h"
#include "game/ui/interactable.h"

namespace engine {
class Canvas;
}

namespace game::ui {
class ButtonEventHandler;
class UserAvatar;
}  // namespace game::ui

namespace game::profile::EditUser {

// A portrait that can be chosen, with the check mark that says it was. The large previews are the same thing with the
// choosing switched off.
class UserAvatar : public ui::Interactable {
 public:
  static void Describe(Fields<UserAvatar>& fields);

  // `onSelect` gets the person's name when the portrait is clicked. Without it, the portrait takes no clicks.
  void Init(std::string_view avatarName, Callback<const std::string&> onSelect = {});

  ui::UserAvatar& View() const;
  const std::string& GetAvatarName() const;

  bool IsShownChecker() const { return _isShownChecker; }
  void ShowChecker(bool smoothly) { SetChecker(true, smoothly); }
  void HideChecker(bool smoothly) { SetChecker(false, smoothly); }

  void ShowPerson();
  void SetEnableInteraction(bool enable);
  void SetSortingLayerAndOrder(std::string_view layer, int order);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void SetChecker(bool isShown, bool smoothly);

  Ref<Button> _button;
  Ref<SceneObject> _checker;
  Ref<Canvas> _checkerCanvas;
  Ref<ui::ButtonEventHandler> _buttonEventHandler;

  Ref<ui::UserAvatar> _userAvatar;
  Callback<const std::string&> _onSelect;
  Tween _scaleCheckerLtd;
  bool _isShownChecker = true;
};

}  // namespace game::profile::EditUser
