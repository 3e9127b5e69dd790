#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace game::ui {

class AnimatedButton;

// The base of everything that reacts to its own buttons. A click is only recorded, and handled in the object's next
// tick, so that one frame's handlers never run inside the input step. After acting, a handler usually sets an ignore
// time, during which further clicks are lost.
class Interactable : public Component {
 public:
  float IgnoreTimeLeft() const { return _ignoreTimeLeft; }
  // Never shortens the time that is left.
  void SetIgnoreTime(float time);
  // Runs once, when an ignore time next runs out.
  void AddOnIgnoreTimeIsUp(Action action) { _onIgnoreTimeIsUp.Add(std::move(action)); }

  virtual bool KeyPressHandler() { return true; }
  // Called every frame, with nothing when nothing was clicked. An override asks its base first, and acts only on true.
  virtual bool GameObjectClickHandler(Ref<SceneObject> selectedObj);

  void ButtonPress();
  void TogglePress(bool /*state*/) { ButtonPress(); }
  void SliderPress(float /*value*/) { ButtonPress(); }
  void UpdateSelectedGameObject();

 protected:
  // An override calls this first.
  void Tick() override;

  // Sends the clicks of these controls to `GameObjectClickHandler`. Absent ones are skipped; a second call is harmless.
  template <class... Controls>
  void ListenTo(const Controls&... controls) {
    (Listen(controls), ...);
  }

  // For a handler: whether the selected object is this button's.
  static bool IsPressed(Ref<SceneObject> selectedObj, Ref<engine::Button> button);
  static bool IsPressed(Ref<SceneObject> selectedObj, Ref<AnimatedButton> button);

  float _ignoreTimeLeft = 0;

 private:
  void Listen(Ref<engine::Button> button);
  void Listen(Ref<AnimatedButton> button);
  void Listen(Ref<Toggle> toggle);

  Ref<SceneObject> _selectedGameObject;
  Event<> _onIgnoreTimeIsUp;
};

}  // namespace game::ui
