/*
 * Runs two ways to refill energy from one dialog. The crystal side asks the player object for the
 * cost and turns to a free label at zero, when the advertisement side is hidden. The advertisement
 * side moves between a ready look and a locked look with a timer; each change is a chain of
 * callbacks, so that one look has gone before the other appears. Either purchase credits the
 * energy first and then plays a flight that closes the dialog, so the payment does not depend on
 * the animation.
 */
#include "game/store/buy_energy_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/settings/economy_settings.h"
#include "game/shell/settings/game_settings.h"
#include "game/shell/text/text_manager.h"
#include "game/store/offers/offers.h"
#include "game/store/views/take_animation.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/buttons/buy_crystals_button.h"
#include "game/ui/buttons/purchase/advertising_button.h"
#include "game/ui/buttons/purchase/advertising_state_visualizer.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/timers/timer.h"

namespace game::store {
namespace {

constexpr float kPopTime = 0.3f;
constexpr float kNextDialogDelay = 0.4f;
constexpr int kFreeTextId = 619;
// A reason for spending crystals, a profile flag and an advertisement placement.
constexpr const char* kBuyEnergy = "buy_energy";

// Each object is given its own tween by the caller, so the panel, the lock and the ready look can
// be in motion independently.
void PopObject(Tween& ltd, Ref<SceneObject> object, bool isShown, bool smoothly, Action onComplete) {
  ui::Pop(isShown, smoothly, kPopTime).Scale(ltd, object, isShown ? kOne : kZero, std::move(onComplete));
}

}  // namespace

REGISTER_CLASS(BuyEnergyDialog);

void BuyEnergyDialog::Describe(Fields<BuyEnergyDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_countEnergyWithCoinsText", &BuyEnergyDialog::_countEnergyWithCoinsText);
  fields.Required("_countEnergyWithAdwertisingText", &BuyEnergyDialog::_countEnergyWithAdwertisingText);
  fields.Required("_countEnergyWithAdwertising", &BuyEnergyDialog::_countEnergyWithAdwertising);
  fields.Required("_buyCrystalsButton", &BuyEnergyDialog::_buyCrystalsButton);
  fields.Required("_buyAdvertisingButton", &BuyEnergyDialog::_buyAdvertisingButton);
  fields.Required("_advertisingPurchaseBlockingHeader", &BuyEnergyDialog::_advertisingPurchaseBlockingHeader);
  fields.Required("_timer", &BuyEnergyDialog::_timer);
  fields.Required("_advertisingPanel", &BuyEnergyDialog::_advertisingPanel);
  fields.Required("_energyObjectForReal", &BuyEnergyDialog::_energyObjectForReal);
  fields.Required("_energyObjectForAdvertising", &BuyEnergyDialog::_energyObjectForAdvertising);
  fields.Required("_energyWithAdwertising", &BuyEnergyDialog::_energyWithAdwertising);
}

void BuyEnergyDialog::Init() {
  InitText();
  InitButton();
  Player().UnlockedPurchaseOfEnergyForAdvertising.Add(
      {this, &BuyEnergyDialog::OnUnlockedPurchaseOfEnergyForAdvertising});
  // Sets the starting look without animation. Later unlocks arrive through the event above and are
  // animated.
  UpdatePurchaseForAdvertising(false);
}

void BuyEnergyDialog::InitText() {
  const shell::EconomySettings& economy = *shell::GameSettings::Instance().EconomySettings;
  _countEnergyWithCoinsText->SetText(std::to_string(economy.CountEnergyWhenPurchasingWithCoins));
  _countEnergyWithAdwertisingText->SetText(std::to_string(economy.CountEnergyWhenPurchasingWithAdvertising));
  RebuildAdvertisingOffer();
}

void BuyEnergyDialog::InitButton() {
  ListenTo(_buyCrystalsButton->Button(), _buyAdvertisingButton->Button());
  UpdateCostBuyEnergy(false);
  _buyAdvertisingButton->AdvertisingStateVisualizer()->UpdateState(true);
}

void BuyEnergyDialog::Tick() {
  ClosableDialog::Tick();
  // The time is copied from the player on each tick, so a block that starts while the dialog is
  // open reaches the timer without another call.
  _timer->SetTime(Player().blockingTimeForEnergyPurchasesForAdvertising);
}

void BuyEnergyDialog::UpdateCostBuyEnergy(bool smoothly) {
  const int cost = Player().GetCostPurchasingEnergyWithCoins();
  if (cost > 0) {
    _buyCrystalsButton->SetPrice(cost);
  } else {
    _buyCrystalsButton->SetFree(shell::GetText(kFreeTextId));
  }
  // While the crystal purchase is free the whole advertisement offer stays out of sight, whatever
  // its lock state.
  SetAdvertisingPanelShown(cost > 0, smoothly);
  RebuildAdvertisingOffer();
}

void BuyEnergyDialog::UpdatePurchaseForAdvertising(bool smoothly) {
  if (Player().CheckAvailableBuyingEnergyWithAdvertising()) {
    // The order is lock header, timer, amount, button: each step starts from the completion of the
    // one before it, and the ready look waits for the lock to be gone.
    SetLockShown(false, smoothly, {this, [this, smoothly] { SetUnlockShown(true, smoothly); }});
  } else {
    // The same chain the other way: the amount shrinks, then the button, and only then do the lock
    // header and its timer appear.
    SetUnlockShown(false, smoothly, {this, [this, smoothly] { SetLockShown(true, smoothly); }});
  }
}

void BuyEnergyDialog::SetAdvertisingPanelShown(bool isShown, bool smoothly) {
  const auto followUp = [this, isShown, smoothly] {
    // Without animation the timer is left alone here; during Init it is settled by
    // UpdatePurchaseForAdvertising, which runs afterwards.
    if (smoothly) SetTimerShown(isShown, true);
  };
  PopObject(_panelLtd, _advertisingPanel, isShown, smoothly, {this, followUp});
}

void BuyEnergyDialog::SetLockShown(bool isShown, bool smoothly, Action onComplete) {
  // The captures are copies because the callback can run after this method has returned. The
  // caller's onComplete is passed on to the timer, so it fires after both steps.
  const auto followUp = [=, this] { SetTimerShown(isShown, smoothly, onComplete); };
  PopObject(_lockLtd, _advertisingPurchaseBlockingHeader, isShown, smoothly, {this, followUp});
}

void BuyEnergyDialog::SetUnlockShown(bool isShown, bool smoothly, Action onComplete) {
  const auto followUp = [=, this] {
    // The button's scaling changes the room it takes up, so the layout is rebuilt through the
    // callback given to the animation and once more right after the animation is started.
    const Action rebuild{this, &BuyEnergyDialog::RebuildAdvertisingOffer};
    if (isShown) {
      _buyAdvertisingButton->AnimatedButton()->ShowScale(smoothly, 0, onComplete, rebuild);
    } else {
      _buyAdvertisingButton->AnimatedButton()->HideScale(smoothly, 0, onComplete, rebuild);
    }
    rebuild();
  };
  PopObject(_unlockLtd, _countEnergyWithAdwertising, isShown, smoothly, {this, followUp});
}

void BuyEnergyDialog::SetTimerShown(bool isShown, bool smoothly, Action onComplete) {
  if (isShown) return _timer->Show(smoothly, std::move(onComplete));
  _timer->Hide(smoothly, std::move(onComplete));
}

void BuyEnergyDialog::RebuildAdvertisingOffer() {
  Layout::RebuildNow(*_energyWithAdwertising);
}

bool BuyEnergyDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // A click the base dialog turns down must not reach the purchases.
  if (!ClosableDialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _buyCrystalsButton->Button())) OnBuyCoins();
  if (IsPressed(selectedObj, _buyAdvertisingButton->Button())) OnBuyAdvertising();
  return true;
}

void BuyEnergyDialog::OnBuyCoins() {
  profile::User& user = Player();
  const int cost = user.GetCostPurchasingEnergyWithCoins();
  // With too few crystals nothing is spent or credited: this dialog closes and the store opens at
  // the crystals after a delay.
  if (!user.IsHaveCountCrystals(cost)) {
    Hide(true);
    App().MainScene()->OpenStoreDialogAndFocusCrystals(kNextDialogDelay);
    return;
  }
  user.DecrementCountCrystals(cost, kBuyEnergy, true);
  user.AddEnergy(_countEnergy, true);
  // The flag marks that energy has been obtained here before. It is set once, on the first
  // purchase, even if that one was free.
  if (!user.CheckBuyEnergy()) user.SetFlag(kBuyEnergy);
  // A free purchase is not reported as a paid one, so it does not count there.
  if (cost > 0) user.OnBuyingEnergyWithCoins();
  PlayTakeAnimation(_energyObjectForReal);
}

void BuyEnergyDialog::OnBuyAdvertising() {
  // With no advertisement loaded the click does nothing, and no energy is given.
  if (!App().AdvertisingManager().IsRewardedAdReady()) return;
  // The viewer is paid even if the dialog has gone meanwhile.
  const auto onWatched = [dialog = Ref(this)] {
    Player().AddEnergy(_countEnergyByAds, true);
    Player().OnBuyingEnergyWithAdvertising();
    // The reference is tested again because the dialog may have closed during the advertisement;
    // only the animation needs it.
    if (dialog) dialog->PlayTakeAnimation(dialog->_energyObjectForAdvertising);
  };
  App().AdvertisingManager().ShowRewardedAd(Unowned(onWatched), kBuyEnergy, {});
}

void BuyEnergyDialog::PlayTakeAnimation(Ref<SceneObject> picture) {
  // The dialog is marked as closing at once, but Hide runs only when the flying copy has finished.
  // The copy is placed two levels above the picture.
  SetWillBeHide(true);
  PlayTakenCopy(picture, picture->Parent()->Parent(), kQuickTake, 0, {this, [this] { Hide(true); }});
}

bool BuyEnergyDialog::Hide(bool needRemove) {
  Player().Offers().OnCloseBuyEnergyDialog();
  ClosableDialog::Hide(needRemove);
  // The check follows any purchase, because energy is credited before the dialog closes. A player
  // who leaves with 0 energy is offered the other dialog, unless it has been opened before; one
  // who has just bought some is not.
  if (Player().countEnergy <= 0 && !Player().GetWasOpenedMoreGames()) {
    Dialogs().TryOpenMoreGamesDialog(ui::TypeDialog::None, true, kNextDialogDelay);
  }
  return true;
}

}  // namespace game::store
