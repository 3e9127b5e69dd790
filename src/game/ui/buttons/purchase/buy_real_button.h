#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game::events {
class OfferSettings;
}

namespace game::ui {

class AnimatedButton;

// Sells an offer for money. It shows no price until the store has reported one.
class BuyRealButton : public Component {
 public:
  static void Describe(Fields<BuyRealButton>& fields);

  void Init(Ref<events::OfferSettings> offerSettings);

  Ref<engine::Button> Button() const { return _button; }
  Ref<ui::AnimatedButton> AnimatedButton() const { return _animatedButton; }

  void Buy(Action onComplete = {}, Action onFailed = {});

 private:
  void InitPrice();

  Ref<engine::Button> _button;
  Ref<Text> _label;
  Ref<ui::AnimatedButton> _animatedButton;
  Ref<events::OfferSettings> _offerSettings;
};

}  // namespace game::ui
