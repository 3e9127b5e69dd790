#pragma once

#include "game/shell/tweens/ltd_manager.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game::board {

// A small sign in an item's corner, which pops in and fades out. When `smoothly` is off, the end state is set and
// `onComplete` runs inside the call.
class ItemAddOn : public Component {
 public:
  static void Describe(Fields<ItemAddOn>& fields);

  Ref<SceneObject> RectTransform() const { return _rectTransform; }
  bool IsShow() const { return _isShow; }

  void Show(bool smoothly, float delay = 0, Action onComplete = {});
  void Hide(bool smoothly, Action onComplete = {});
  // Hides it, and then destroys it.
  void Remove(bool smoothly);
  void SetScale(float scale, bool smoothly = false, float time = 0, float delay = 0, Action onComplete = {},
                Ease ease = Ease::Linear);
  void SetAlpha(float alpha, bool smoothly = false, float time = 0, float delay = 0, Action onComplete = {},
                Ease ease = Ease::Linear);

 protected:
  // What `SetScale` scales.
  virtual SceneObject& ScaledPart() const = 0;

  Ref<SceneObject> _root;

 private:
  Ref<SceneObject> _rectTransform;
  Ref<CanvasGroup> _canvasGroup;
  Tween _scaleLtd;
  Tween _alphaLtd;
  bool _isShow = true;
};

// An add-on that is one picture, and can pulse to invite a tap.
class BlinkingAddOn : public ItemAddOn {
 public:
  static void Describe(Fields<BlinkingAddOn>& fields);

  Ref<engine::Image> Image() const { return _image; }
  void PlayBlink() { Blink(); }
  void Blink();
  void StopBlink();

 private:
  SceneObject& ScaledPart() const override;

  Ref<engine::Image> _image;
  shell::LtdManager _ltdManager;
};

// The lightning bolt on an item that costs energy to tap.
class EnergyObject : public BlinkingAddOn {};

// The gear on a factory that stands idle.
class GearObject : public BlinkingAddOn {};

// The mark on a chip that is ready to turn into something else.
class TransitionObject : public BlinkingAddOn {};

}  // namespace game::board
