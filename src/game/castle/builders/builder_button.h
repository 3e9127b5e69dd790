#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine
namespace game::ui {
class ProgressFilled;
}

namespace game::castle {

// A builder's round button, with the ring that shows how much of the price the player has. It carries the drag item,
// and moves into the price panel while the builder is open.
class BuilderButton : public Component {
 public:
  static void Describe(Fields<BuilderButton>& fields);

  void Init() { _size = Node().Size(); }

  Ref<engine::Button> Button() const { return _button; }
  Ref<engine::Canvas> Canvas() const { return _canvas; }
  // As laid out, whatever the scale.
  Vec2 Size() const { return _size; }
  bool CheckMouseOver() const;

  // A hidden ring stays empty, and takes the value when it is shown again.
  void UpdateProgress(bool smoothly, float progress, float delay);
  void ShowProgress(bool smoothly, float time, float delay, Action onComplete = {});
  void HideProgress(bool smoothly, float time, float delay, Action onComplete = {});

  void ShowButton(bool smoothly, float time, float delay, Action onComplete = {});
  void HideButton(bool smoothly, float time, float delay, Action onComplete = {});
  void SetScaleButton(float scale, bool smoothly, float time, float delay, Ease ease, Action onComplete = {});
  void MoveToPosition(Vec2 localPosition, bool smoothly, float time, float delay, Action onComplete = {});
  void Attach(Ref<SceneObject> parent);

 private:
  Ref<engine::Button> _button;
  Ref<engine::Canvas> _canvas;
  Ref<ui::ProgressFilled> _progress;

  Vec2 _size;
  float _currentProgress = 0;
  bool _isProgressShowNow = true;
  Tween _scaleLtd;
  Tween _moveLtd;
};

}  // namespace game::castle
