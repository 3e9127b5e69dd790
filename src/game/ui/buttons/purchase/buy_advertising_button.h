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

class AdvertisingStateVisualizer;
class AnimatedButton;

// Sells an offer for a number of watched advertisements, and shows how many of them have been seen.
class BuyAdvertisingButton : public Component {
 public:
  static void Describe(Fields<BuyAdvertisingButton>& fields);

  void Init(Ref<events::OfferSettings> offerSettings);

  Ref<engine::Button> Button() const { return _button; }
  Ref<ui::AdvertisingStateVisualizer> AdvertisingStateVisualizer() const { return _advertisingStateVisualizer; }
  Ref<ui::AnimatedButton> AnimatedButton() const { return _animatedButton; }

  void UpdateProgress();
  void OmUpdate() { UpdateProgress(); }
  void Buy(Action onComplete = {}, Action onFailed = {});

 private:
  Ref<engine::Button> _button;
  Ref<Text> _label;
  Ref<ui::AdvertisingStateVisualizer> _advertisingStateVisualizer;
  Ref<ui::AnimatedButton> _animatedButton;
  Ref<events::OfferSettings> _offerSettings;
};

}  // namespace game::ui
