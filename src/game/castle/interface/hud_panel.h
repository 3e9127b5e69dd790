#pragma once

#include "game/ui/sorted_view.h"

namespace engine {
class Button;
}
namespace game::ui {
class AnimatedButton;
class ProgressLabel;
}  // namespace game::ui

namespace game::castle {

// A panel at the top of the castle's interface. Its clicks are handled by the interface, and whatever flies into it
// sorts itself by the panel's place in the drawing order.
class HudPanel : public ui::SortedView {
 public:
  static void Describe(Fields<HudPanel>& fields);

  Ref<engine::Button> Button() const { return _button; }

 protected:
  // How long a number or a bar takes to run to its new value.
  static constexpr float kRunTime = 0.4f;

 private:
  Ref<engine::Button> _button;
};

// A panel that shows one of the player's balances.
class CurrencyPanel : public HudPanel {
 public:
  static void Describe(Fields<CurrencyPanel>& fields);

  Ref<ui::AnimatedButton> AnimatedButton() const { return _animatedButton; }

 protected:
  void ShowCount(int count, bool smoothly);

 private:
  Ref<ui::AnimatedButton> _animatedButton;
  Ref<ui::ProgressLabel> progressLabel;
};

}  // namespace game::castle
