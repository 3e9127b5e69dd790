#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game::ui {

class AnimatedButton;

// The price on a button that spends crystals: a number and the crystal beside it.
class BuyCrystalsButton : public Component {
 public:
  static void Describe(Fields<BuyCrystalsButton>& fields);

  Ref<engine::Button> Button() const { return _button; }
  Ref<ui::AnimatedButton> AnimatedButton() const { return _animatedButton; }

  void SetPrice(int price) { SetPrice(std::to_string(price)); }
  void SetPrice(std::string_view price);
  void SetFree() { ShowPrice(false); }
  // Nothing to pay, said in words: the crystal is left out, so that the button does not read as a price.
  void SetFree(std::string_view text);

 private:
  void ShowPrice(bool isShown);

  Ref<engine::Button> _button;
  Ref<Text> _priceLabel;
  Ref<SceneObject> _crystalObject;
  Ref<ui::AnimatedButton> _animatedButton;
};

}  // namespace game::ui
