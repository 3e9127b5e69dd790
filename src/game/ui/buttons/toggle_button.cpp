/*
 * Flips a state on a click and shows it by sliding the checkmark and fading the grey of the
 * background. Clicks come in through `GameObjectClickHandler` and reach `OnChangeEnable`, while
 * `SetEnable` sets the state directly. Both end in `ShowState`, which works out the look from
 * `_enable`.
 */
#include "game/ui/buttons/toggle_button.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/animated_button.h"

namespace game::ui {
namespace {

constexpr float kFadeTime = 0.1f;
constexpr float kSlideTime = 0.3f;

}  // namespace

REGISTER_CLASS(ToggleButton);

void ToggleButton::Describe(Fields<ToggleButton>& fields) {
  fields.Required("_button", &ToggleButton::_button);
  fields.Required("_animatedButton", &ToggleButton::_animatedButton);
  fields.Required("_checkmark", &ToggleButton::_checkmark);
  fields.Required("_background", &ToggleButton::_background);
}

void ToggleButton::Init(bool enable) {
  // Measured before `SetEnable`, which places the checkmark by half its width: 60 wide, it goes to
  // x 30 when on and -30 when off.
  _sizeCheckmark = _checkmark->Size();
  InitButton();
  SetEnable(enable);
}

void ToggleButton::SetEnable(bool value) {
  _enable = value;
  ShowState(false);
}

bool ToggleButton::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) OnChangeEnable();
  // A click the base class accepts counts as handled even when it was not on `_button`.
  return true;
}

void ToggleButton::OnChangeEnable() {
  _enable = !_enable;
  // Listeners run before the look changes, so if one of them calls `SetEnable`, the line below
  // shows that newer state.
  SwitchState.Raise(_enable);
  ShowState(true);
}

void ToggleButton::ShowState(bool smoothly) {
  // Starts from the present grey, so a click in the middle of a fade causes no jump.
  Transition{smoothly, kFadeTime}.Value(_colorLTD, this, _background->Grayscale(), _enable ? 0 : 1,
                                        {this, [this](float amount) { _background->SetGrayscale(amount); }});
  const Vec2 place{GetNeededXPositionForCheckmark(), _checkmark->LocalPosition().y};
  Transition{smoothly, kSlideTime, 0, Ease::OutExpo}.MoveLocal(_moveLTD, _checkmark, place);
}

}  // namespace game::ui
