/*
 * Holds the last clicked object until the next tick, which hands it to GameObjectClickHandler and
 * then calls KeyPressHandler. The ignore time is counted down before that, so a click is accepted
 * in the very tick in which the time runs out, unless an action run at that moment sets a new one.
 */
#include "game/ui/interactable.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "game/ui/buttons/animated_button.h"

namespace game::ui {

void Interactable::SetIgnoreTime(float time) {
  // With 0.5 left, asking for 0.2 changes nothing.
  _ignoreTimeLeft = std::max(_ignoreTimeLeft, time);
}

bool Interactable::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  return selectedObj && _ignoreTimeLeft <= 0;
}

void Interactable::ButtonPress() {
  _selectedGameObject = Input::SelectedObject();
}

void Interactable::UpdateSelectedGameObject() {
  // The click is taken out before the handler sees it, so it is handled once, and one refused
  // during an ignore time does not come back later.
  GameObjectClickHandler(std::exchange(_selectedGameObject, nullptr));
}

void Interactable::Tick() {
  if (_ignoreTimeLeft > 0) {
    _ignoreTimeLeft -= Time::Delta();
    if (_ignoreTimeLeft <= 0) _onIgnoreTimeIsUp.RaiseAndClear();
  }
  UpdateSelectedGameObject();
  KeyPressHandler();
}

bool Interactable::IsPressed(Ref<SceneObject> selectedObj, Ref<engine::Button> button) {
  return button && selectedObj == &button->Node();
}

bool Interactable::IsPressed(Ref<SceneObject> selectedObj, Ref<AnimatedButton> button) {
  return button && IsPressed(selectedObj, button->Button());
}

void Interactable::Listen(Ref<engine::Button> button) {
  // The check keeps a repeated call from adding a second handler to the same button.
  if (button && !button->OnClick.HasHandlerOf(this)) button->OnClick.Add({this, &Interactable::ButtonPress});
}

void Interactable::Listen(Ref<AnimatedButton> button) {
  if (button) Listen(button->Button());
}

void Interactable::Listen(Ref<Toggle> toggle) {
  if (toggle && !toggle->OnValueChanged.HasHandlerOf(this)) {
    toggle->OnValueChanged.Add({this, &Interactable::TogglePress});
  }
}

}  // namespace game::ui
