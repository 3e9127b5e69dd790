#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/interactable.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game::ui {

// An on/off switch: its knob slides across a track that turns grey when off. It works only after `Init`.
class ToggleButton : public Interactable {
 public:
  static void Describe(Fields<ToggleButton>& fields);

  Event<bool> SwitchState;

  void Init(bool enable);
  void InitButton() { ListenTo(_button); }

  Ref<engine::Button> Button() const { return _button; }
  Ref<ui::AnimatedButton> AnimatedButton() const { return _animatedButton; }

  // At once, and without raising `SwitchState`.
  void SetEnable(bool value);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void OnChangeEnable();
  void ShowState(bool smoothly);
  float GetNeededXPositionForCheckmark() const { return _sizeCheckmark.x / (_enable ? 2.f : -2.f); }

  Ref<engine::Button> _button;
  Ref<ui::AnimatedButton> _animatedButton;
  Ref<SceneObject> _checkmark;
  Ref<Image> _background;

  Vec2 _sizeCheckmark;
  bool _enable = false;
  Tween _moveLTD;
  Tween _colorLTD;
};

}  // namespace game::ui
