#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Canvas;
class Text;
}  // namespace engine

namespace game::ui {

class ButtonEventHandler;
class BuyCrystalsButton;

// A button as its owner sees it: it pops in and out, blinks for attention, and has a place in the drawing order. Hiding
// and blinking switch off only the press feedback, not the click.
class AnimatedButton : public Component {
 public:
  static void Describe(Fields<AnimatedButton>& fields);

  void Init();

  Ref<engine::Button> Button() const { return _button; }
  Ref<engine::Text> Text() const { return _text; }
  Ref<ui::BuyCrystalsButton> BuyCrystalsButton() const { return buyCrystalsButton; }
  bool IsShown() const { return _isShown; }

  // These do nothing, or give "" and -1, for a button without a canvas.
  void SetSortingLayerAndOrder(std::string_view layer, int order);
  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);
  std::string GetSortingLayer() const;
  int GetSortingOrder() const;

  void HideScale(bool smoothly, float delay = 0, Action onComplete = {}, Action onUpdate = {},
                 Ease ease = Ease::InBack);
  // Always to scale 1, whatever the template's scale is.
  void ShowScale(bool smoothly, float delay = 0, Action onComplete = {}, Action onUpdate = {},
                 Ease ease = Ease::OutBack);

  void PlayBlinkAnimation();
  void PlayRepeatingBlinkAnimation(float delay, float timeToNextBlinkAnimation);
  void StopRepeatingBlinkAnimation() { _needRepeatingBlinkAnimation = false; }
  void PlayCollisionAnimation();

 private:
  void WhenCreated() override { Init(); }
  void Tick() override;

  void ScaleTo(bool isShown, bool smoothly, float delay, Action onComplete, Action onUpdate, Ease ease);
  // To `factor` times the resting scale and back, `count` times.
  void Pulse(float factor, int count);

  Ref<engine::Button> _button;
  Ref<engine::Text> _text;
  Ref<ui::BuyCrystalsButton> buyCrystalsButton;
  Ref<ButtonEventHandler> _buttonEventHandler;
  Ref<Canvas> _canvas;
  bool _plauPlayCollisionVibration = true;

  Tween _scaleLtd;
  Vec2 _initScaleButton;
  bool _isShown = true;
  bool _needRepeatingBlinkAnimation = false;
  float _timeToNextBlinkAnimation = 0;
  float _delayBetweenRepeatingBlink = 0;
};

}  // namespace game::ui
