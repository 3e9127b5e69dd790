#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game::events {
class OfferSettings;
}

namespace game::ui {

class AnimatedButton;
class BuyAdvertisingButton;
class BuyRealButton;

// Sells an offer for money or for advertisements, whichever the purchase provider deals in.
class BuyCombinationsButton : public Component {
 public:
  static void Describe(Fields<BuyCombinationsButton>& fields);

  void Init(Ref<events::OfferSettings> offerSettings);
  void SetBuyMode();

  Ref<Button> RealButton() const;
  Ref<Button> AdvertisingButton() const;
  // The one of the two that is in use.
  Ref<Button> GetButton() const;

  bool IsShown() const;
  void Show(bool smoothly, float delay = 0, Action onComplete = {});
  void Hide(bool smoothly, Action onComplete = {});

  void Buy(Action onComplete = {}, Action onFailed = {});
  void OmUpdate();

 private:
  Ref<AnimatedButton> GetAnimatedButton() const;

  Ref<BuyRealButton> _buyRealButton;
  Ref<BuyAdvertisingButton> _buyAdvertisingButton;
};

}  // namespace game::ui
