/*
 * Hands out the parts of an advertising button to whoever drives it.
 */
#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game::ui {

// Declarations are enough for the references held here; code that uses the parts includes their
// headers.
class AdvertisingStateVisualizer;
class AnimatedButton;

// The parts of a button that plays a rewarded advertisement.
class AdvertisingButton : public Component {
 public:
  static void Describe(Fields<AdvertisingButton>& fields);

  Ref<engine::Button> Button() const { return _button; }
  // The getter hides the type of the same name inside the class, hence `ui::`.
  Ref<ui::AdvertisingStateVisualizer> AdvertisingStateVisualizer() const { return _advertisingStateVisualizer; }
  Ref<ui::AnimatedButton> AnimatedButton() const { return _animatedButton; }

 private:
  Ref<engine::Button> _button;
  Ref<ui::AdvertisingStateVisualizer> _advertisingStateVisualizer;
  Ref<ui::AnimatedButton> _animatedButton;
};

}  // namespace game::ui
