/*
 * Decides which buttons the info panel offers for the selected item, at what price, and carries
 * out the clicks on them. UpdateOffer redraws the status line and the row of buttons, with
 * separate layouts for bubbles and for chests that still have time to wait. A click does not rely
 * on what was drawn: its handler tests the item's state again and asks for the price anew.
 * Crystals take effect at once, while an advertisement answers later through callbacks that hold
 * on to the item chosen at the click.
 */
#include <algorithm>

#include "engine/ui/layout/layout.h"
#include "game/board/generators/bubble_controller.h"
#include "game/board/generators/bubble_item.h"
#include "game/board/generators/chest.h"
#include "game/board/generators/factory.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/generators/spawner.h"
#include "game/board/items/chip.h"
#include "game/hud/info/info_panel.h"
#include "game/hud/info/info_panel_buttons.h"
#include "game/hud/info/item_info_dialog.h"
#include "game/merge/merge_controller.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/settings/game_settings.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::hud {
namespace {

constexpr float kIgnoreTime = 1;
constexpr double kAdvertisingCoolDown = 180;

// Sends a player who is short to the store.
bool CanAfford(int cost) {
  if (Player().IsHaveCountCrystals(cost)) return true;
  App().MainScene()->OpenStoreDialogAndFocusCrystals(0);
  return false;
}

bool TryPay(int cost, std::string_view reason) {
  // The store opens from CanAfford, so a caller that gets false has only to stop.
  if (!CanAfford(cost)) return false;
  Player().DecrementCountCrystals(cost, reason, true);
  return true;
}

bool TryBurst(Ref<board::BubbleItem> bubble) {
  return board::BoardScreen().BubbleController()->TryBurstBubble(bubble);
}

// Ends whichever of its two waits the generator is in.
void Recharge(board::Spawner& spawner, void (board::Spawner::*chargeFully)()) {
  // The order matches GetSpawnerCost, so the wait that ends is the one that was priced. If the
  // generator has left both waits by now, nothing happens.
  if (spawner.CheckNeedDischargingCoolDown()) {
    spawner.DischargingCoolDown();
  } else if (spawner.CheckNeedChargeFully()) {
    (spawner.*chargeFully)();
  }
}

// The reward belongs to the item that was selected at the click, whatever the panel shows by the time it is earned.
void ShowAdvertisement(const std::string& placement, Action onWatched, Action onClosed = {}) {
  // onClosed runs whether or not the reward was earned, and before onWatched, so that whatever was
  // suspended for the advertisement is restored before the reward is applied.
  App().AdvertisingManager().ShowRewardedAd({}, placement, Unowned([=](bool wasWatched) {
                                              onClosed();
                                              if (wasWatched) onWatched();
                                            }));
}

}  // namespace

int InfoPanel::GetSpawnerCost() const {
  // A generator that is not frozen costs nothing, which hides the crystal and advertising buttons
  // in UpdateButtons.
  if (!_spawner || !_spawner->IsFreeze()) return 0;
  if (_spawner->CheckNeedDischargingCoolDown()) return _spawner->GetCostForDischargingCoolDown();
  return _spawner->CheckNeedChargeFully() ? _spawner->GetCostForChargeFully() : 0;
}

// An advertisement pays only for an item that the player could soon have made anyway.
bool InfoPanel::IsBubbleWorthAdvertising() const {
  using shell::GameSettings;
  merge::MergeController& catalogue = merge::MergeController::Instance();
  const Ref<board::ItemSettings> settings = _item->ItemSettings();
  const auto best = board::MainBoard().GetMaxSpawnedItemFromGameFieldAndStorageByGroup(settings->GetGroupName());
  // The player's reach is the level of the best item of this group on the field or in storage,
  // plus an allowance. With a best level of 4 and an allowance of 2 it is 6. If the group has no
  // item yet, reach is 1.
  const int reach = best ? catalogue.GetMergeLevel(best) + GameSettings::FirstSetupFroBubble() : 1;
  // The second setting is a floor under reach. With a reach of 6 and a floor of 5, an item of
  // level 6 qualifies and one of level 7 does not; with a reach of 1 the floor of 5 decides.
  return catalogue.GetThroughMergeLevel(settings) <= std::max(reach, GameSettings::SecondSetupFroBubble());
}

void InfoPanel::UpdateOffer(bool smoothly) {
  UpdateHeader_4(smoothly);
  UpdateButtons(smoothly);
}

void InfoPanel::UpdateButtons(bool smoothly) {
  // The bubble comes first because _item is then the item inside it, whose own state must not
  // choose the buttons. A chest with no time left falls through to the general case.
  if (_bubbleItem) return UpdateBubbleButtons(smoothly);
  if (_chest && _chest->GetLeftTimeToOpening() > 0) return UpdateChestButtons(smoothly);

  const bool isWorkingFactory = _factory && _factory->IsHaveActiveRecipe();
  const bool isFrozenSpawner = _spawner && _spawner->IsFreeze();
  const int cost = isWorkingFactory ? _factory->GetCostSpeedUp() : GetSpawnerCost();
  if (isFrozenSpawner && !_spawner->CheckNeedDischargingCoolDown() && !_spawner->CheckNeedChargeFully()) {
    shell::Log::Assert("!!!!!!!!!!!!!");
  } else if ((isFrozenSpawner || isWorkingFactory) && cost <= 0) {
    shell::Log::Assert("[InfoPanel] {} costs {} crystals", _item->GetName(), cost);
  }
  // The limit binds only a generator in its discharging cool-down. There a cost of 5 still allows
  // an advertisement and 6 does not, while at 6 a full charge or a factory's recipe keeps the
  // button.
  const bool isTooLongForAdvertising =
      cost > kMaxCostForAdvertising && _spawner && _spawner->CheckNeedDischargingCoolDown();
  OfferCrystals(cost, smoothly);
  SetButtonShown(_advertisinButton, cost > 0 && !isTooLongForAdvertising, smoothly);
  SetButtonShown(_timeButton, false, smoothly);
  // The price is read only for an item on sale; otherwise the button leaves with its old number on
  // it.
  if (IsForSale()) _starButton->SetValue(_chip->ItemSettings()->GetSellCost());
  SetButtonShown(_starButton, IsForSale(), smoothly);
}

void InfoPanel::UpdateBubbleButtons(bool smoothly) {
  OfferCrystals(_bubbleItem->GetCostBurst(), smoothly);
  SetButtonShown(_advertisinButton, IsBubbleWorthAdvertising(), smoothly, Ease::InBack);
  SetButtonShown(_timeButton, false, smoothly, Ease::InBack);
  SetButtonShown(_starButton, false, smoothly, Ease::InBack);
}

void InfoPanel::UpdateChestButtons(bool smoothly) {
  SetButtonShown(_starButton, false, smoothly);
  // GetOpen tells that the opening has been started, not that it is over: this branch sells the
  // rest of the wait, and the other offers to start it.
  if (_chest->GetOpen()) {
    const int cost = _chest->GetCostSpeedUp();
    // Runs once the time button has gone, so that the new buttons do not share the row with it.
    // The cost is copied now, since the callback can outlive this call.
    const auto offerSpeedUp = [=, this] {
      OfferCrystals(cost, smoothly);
      SetButtonShown(_advertisinButton, cost <= kMaxCostForAdvertising, smoothly);
    };
    SetButtonShown(_timeButton, false, smoothly, Ease::InExpo, {this, offerSpeedUp});
  } else {
    OfferCrystals(0, smoothly);
    SetButtonShown(_advertisinButton, false, smoothly, Ease::InBack);
    _timeButton->SetTime(_chest->GetTimeToOpen());
    SetButtonShown(_timeButton, true, smoothly);
  }
}

// With nothing to pay for, the button leaves with its last price on it.
void InfoPanel::OfferCrystals(int cost, bool smoothly) {
  if (cost > 0) _crystalsButton->SetValue(std::to_string(cost));
  SetButtonShown(_crystalsButton, cost > 0, smoothly);
}

void InfoPanel::SetButtonShown(Ref<InfoPanelButton> button, bool isShown, bool smoothly, Ease hideEase,
                               Action onComplete) {
  // Showing and hiding both change the room a button takes, so either way the row's layout has to
  // be rebuilt.
  const Action rebuild{this, &InfoPanel::ForceRebuildButtonsContainer};
  if (isShown) {
    button->AnimatedButton()->ShowScale(smoothly, 0, onComplete, rebuild, Ease::OutExpo);
  } else {
    button->AnimatedButton()->HideScale(smoothly, 0, onComplete, rebuild, hideEase);
  }
}

// From the row above, in which the texts take what room the buttons leave.
void InfoPanel::ForceRebuildButtonsContainer() {
  Layout::RebuildNow(*_buttonsContainer->Parent());
}

bool InfoPanel::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The base class has the first say, and an open dialog blocks the whole panel. Past this point
  // the answer is true even if no button was hit.
  if (!Interactable::GameObjectClickHandler(selectedObj) || Dialogs().IsAnyDialogOpen()) return false;
  if (IsPressed(selectedObj, _starButton->Button())) OnClickStarButton();
  if (IsPressed(selectedObj, _aboutButton)) OnClickAboutButton();
  if (IsPressed(selectedObj, _crystalsButton->Button())) OnClickCrystalButton();
  if (IsPressed(selectedObj, _advertisinButton->Button())) OnClickAdvertisingButton();
  if (IsPressed(selectedObj, _timeButton->Button())) OnClickTimeButton();
  return true;
}

void InfoPanel::OnClickStarButton() {
  // Set before the checks, so a refused click also starts the pause in input.
  SetIgnoreTime(kIgnoreTime);
  // The panel still takes clicks while it slides away.
  if (!_isShown || !IsForSale() || _chip->GetDrag() || _chip->GetWillBeRemove()) return;
  board::MainBoard().SellItem(_chip);
  Hide();
}

void InfoPanel::OnClickAboutButton() {
  if (_item) Dialogs().Open<ItemInfoDialog>(ui::TypeDialog::ItemInfo, 0, _item->ItemSettings(), _item);
}

// The price is that of this moment, which may be less than the button says.
void InfoPanel::OnClickCrystalButton() {
  SetIgnoreTime(kIgnoreTime);
  if (_bubbleItem) {
    const int cost = _bubbleItem->GetCostBurst();
    // Unlike the other branches, this one bursts first and pays after, because the burst can be
    // refused and must then cost nothing. The cost is read beforehand, while the bubble is still
    // there.
    if (CanAfford(cost) && TryBurst(_bubbleItem)) Player().DecrementCountCrystals(cost, "burst_bubble", true);
  } else if (_chest && _chest->CheckOpeningState()) {
    if (TryPay(_chest->GetCostSpeedUp(), "speed_up_open_chest")) _chest->SpeedUp();
  } else if (_spawner && _spawner->IsFreeze()) {
    // The price has to be taken before Recharge, which ends the wait that it is worked out from.
    if (!TryPay(GetSpawnerCost(), "remove_generator_cooldown")) return;
    Recharge(*_spawner, &board::Spawner::ChargeFullyByCrystal);
  } else if (_factory && _factory->IsHaveActiveRecipe()) {
    if (TryPay(_factory->GetCostSpeedUp(), "speed_up_factory")) _factory->SpeedUpForCrystals();
  }
}

void InfoPanel::OnClickAdvertisingButton() {
  // With no advertisement ready the click is dropped without a pause in input. IsAvailable below
  // adds the profile's cool-down to the test.
  if (!App().AdvertisingManager().IsRewardedAdReady()) return;
  SetIgnoreTime(kIgnoreTime);
  if (!_advertisinButton->IsAvailable()) return;

  if (_bubbleItem) {
    // The bubble may be gone when the advertisement ends, so the callback tests it before bursting
    // it.
    const auto burst = [bubble = _bubbleItem] {
      if (bubble) TryBurst(bubble);
    };
    const auto resume = [bubble = _bubbleItem] { bubble->SetLockUpdateTime(false); };
    // Holds the bubble's time while the advertisement is on. It is released by resume on closing,
    // watched or not.
    _bubbleItem->SetLockUpdateTime(true);
    ShowAdvertisement("burst_bubble", Unowned(burst), {_bubbleItem, resume});
  } else if (_chest && _chest->GetCostSpeedUp() <= kMaxCostForAdvertising) {
    ShowAdvertisement("speed_up_chest", {_chest.Get(), &board::Chest::SpeedUp});
  } else if (_spawner && _spawner->IsFreeze()) {
    const auto recharge = [spawner = _spawner] {
      Recharge(*spawner, &board::Spawner::ChargeFullyByAdvertising);
      // Set only once the reward has been given, so an advertisement closed early does not use up
      // the next one.
      Player().SetAdvertisingCoolDownForInfoPanel(kAdvertisingCoolDown);
    };
    ShowAdvertisement("remove_generator_cooldown", {_spawner, recharge});
  } else if (_factory && _factory->IsHaveActiveRecipe()) {
    const auto speedUp = [factory = _factory, panel = Ref<InfoPanel>(this)] {
      factory->SpeedUpForAdvertising();
      // The panel may have gone or moved on to another item. UpdateOffer redraws whatever it holds
      // now, while the speed-up stays with the captured factory.
      if (panel) panel->UpdateOffer(true);
      Player().SetAdvertisingCoolDownForInfoPanel(kAdvertisingCoolDown);
    };
    ShowAdvertisement("speed_up_factory", {_factory, speedUp});
  }
}

void InfoPanel::OnClickTimeButton() {
  SetIgnoreTime(kIgnoreTime);
  // A chest whose opening has already been started is left alone, so a late click while the button
  // shrinks does not start it twice.
  if (_chest && !_chest->GetOpen()) _chest->Open();
}

}  // namespace game::hud
