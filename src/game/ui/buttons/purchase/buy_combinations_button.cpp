/*
 * Holds two buttons for the same offer and uses the one that fits the purchaser type. `Init` gives
 * the offer to both, then `SetBuyMode` activates one of them. The type is not stored: `GetButton`,
 * `GetAnimatedButton` and `Buy` ask for it on each call. If it changes, `SetBuyMode` has to run
 * again, or the active button is no longer the one these calls address.
 */
#include "game/ui/buttons/purchase/buy_combinations_button.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "game/shell/main_controller.h"
#include "game/store/purchases_manager.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/buttons/purchase/buy_advertising_button.h"
#include "game/ui/buttons/purchase/buy_real_button.h"

namespace game::ui {
namespace {

// Any type other than `Advertising` counts as selling for money.
bool SellsForAdvertising() {
  return App().PurchasesManager().GetTypePurchaser() == store::TypePurchaser::Advertising;
}

}  // namespace

REGISTER_CLASS(BuyCombinationsButton);

void BuyCombinationsButton::Describe(Fields<BuyCombinationsButton>& fields) {
  fields.Required("_buyRealButton", &BuyCombinationsButton::_buyRealButton);
  fields.Required("_buyAdvertisingButton", &BuyCombinationsButton::_buyAdvertisingButton);
}

void BuyCombinationsButton::Init(Ref<events::OfferSettings> offerSettings) {
  _buyRealButton->Init(offerSettings);
  // Both get the offer, even the one about to be hidden, so `SetBuyMode` can swap them later
  // without another `Init`.
  _buyAdvertisingButton->Init(offerSettings);
  SetBuyMode();
}

void BuyCombinationsButton::SetBuyMode() {
  _buyRealButton->Node().SetActive(!SellsForAdvertising());
  _buyAdvertisingButton->Node().SetActive(SellsForAdvertising());
}

Ref<Button> BuyCombinationsButton::RealButton() const {
  return _buyRealButton->Button();
}

Ref<Button> BuyCombinationsButton::AdvertisingButton() const {
  return _buyAdvertisingButton->Button();
}

Ref<Button> BuyCombinationsButton::GetButton() const {
  return SellsForAdvertising() ? AdvertisingButton() : RealButton();
}

Ref<AnimatedButton> BuyCombinationsButton::GetAnimatedButton() const {
  return SellsForAdvertising() ? _buyAdvertisingButton->AnimatedButton() : _buyRealButton->AnimatedButton();
}

bool BuyCombinationsButton::IsShown() const {
  // Answers for the button in use; the state of the other is not looked at.
  return GetAnimatedButton()->IsShown();
}

void BuyCombinationsButton::Show(bool smoothly, float delay, Action onComplete) {
  GetAnimatedButton()->ShowScale(smoothly, delay, onComplete);
}

void BuyCombinationsButton::Hide(bool smoothly, Action onComplete) {
  GetAnimatedButton()->HideScale(smoothly, 0, onComplete);
}

void BuyCombinationsButton::Buy(Action onComplete, Action onFailed) {
  if (SellsForAdvertising()) {
    // On this path the button also refreshes its progress after the outcome.
    _buyAdvertisingButton->Buy(onComplete, onFailed);
  } else {
    _buyRealButton->Buy(onComplete, onFailed);
  }
}

void BuyCombinationsButton::OmUpdate() {
  // Works in either mode, but only after `Init` has given the advertising button its offer.
  _buyAdvertisingButton->UpdateProgress();
}

}  // namespace game::ui
