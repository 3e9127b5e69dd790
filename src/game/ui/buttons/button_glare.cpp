/*
 * Moves a glare object across the button by tweening its local x, and hides it again at the end.
 * With `_playOnAwake` set, `Tick` counts `_delay` down and then starts a sweep. A direct call of
 * `PlayGlare` leaves that countdown alone.
 */
#include "game/ui/buttons/button_glare.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "game/shell/helpers/transform_extensions.h"

namespace game::ui {

REGISTER_CLASS(ButtonGlare);

void ButtonGlare::Describe(Fields<ButtonGlare>& fields) {
  fields.Required("_glareGameObject", &ButtonGlare::_glareGameObject);
  fields.Optional("_playOnAwake", &ButtonGlare::_playOnAwake);
  fields.Optional("_speed", &ButtonGlare::_speed);
  fields.Optional("_delay", &ButtonGlare::_delay);
}

void ButtonGlare::WhenCreated() {
  _glareGameObject->SetActive(false);
  _buttonWidth = Node().Size().x;
  _glareWidth = std::max(_glareGameObject->Size().x, _glareGameObject->Size().y);
  _leftTimeToNextMove = _delay;
}

void ButtonGlare::Tick() {
  if (!_playOnAwake) return;
  if (_leftTimeToNextMove > 0) {
    _leftTimeToNextMove -= Time::Delta();
    return;
  }
  PlayGlare();
  // Counted from the start of the sweep: a delay of 2 with a sweep of 0.5 leaves 1.5 seconds
  // without glare.
  _leftTimeToNextMove = _delay;
}

void ButtonGlare::PlayGlare() {
  // Centre to centre, half of both widths: a button 200 wide and a glare of 40 give 120, so the
  // glare starts and ends just outside the edges.
  const float reach = (_buttonWidth + _glareWidth) / 2;
  shell::TransformExtensions::SetLocalPositionX(_glareGameObject, -reach);
  _glareGameObject->SetActive(true);
  Tween::MoveLocalX(_glareGameObject, reach, _speed).OnComplete({this, [this] { _glareGameObject->SetActive(false); }});
}

}  // namespace game::ui
