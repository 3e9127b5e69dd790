/*
 * Shows a run of the balloon event and animates the climb. Init brings the view in line with the
 * saved state, and the two buttons lead to an advertisement or a purchase. The adventure's count
 * changes first; MoveToCurrentPoint or MoveToTop then brings the balloon, progress and flags up to
 * it. Both end in TryRegenerateBalloonAdventure, which either frees the buttons for the next point
 * or closes the dialog. Once it is hidden, the adventure may go on to its next phase.
 */
#include "game/side_events/balloon/balloon_adventure_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/castle/interface/event_buttons/balloon_adventure_button.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/events/offers/offer_settings.h"
#include "game/events/offers/offers_controller.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/text/text_extensions.h"
#include "game/side_events/balloon/ballon_adventure_character.h"
#include "game/side_events/balloon/ballon_adventure_flag.h"
#include "game/side_events/balloon/balloon_adventure.h"
#include "game/store/purchases_manager.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/buttons/purchase/advertising_button.h"
#include "game/ui/buttons/purchase/advertising_state_visualizer.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::side_events {
namespace {

constexpr std::string_view kSku = "com.quillmoorgames.fennimark_balloon_adventure";
constexpr char kPlacement[] = "ballon_adventure";
constexpr int kWatchText = 613;

constexpr float kOpeningScrollTime = 2;
constexpr float kClimbTime = 0.8f;
// For each point of a bought climb, where kClimbTime covers the whole step after an advertisement.
constexpr float kBoughtPointTime = 0.2f;
constexpr float kCloseDelay = 1;
constexpr float kBlinkDelay = 0.5f;

}  // namespace

REGISTER_CLASS(BalloonAdventureDialog);

void BalloonAdventureDialog::Describe(Fields<BalloonAdventureDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_activityTimer", &BalloonAdventureDialog::_activityTimer);
  fields.Required("_mask", &BalloonAdventureDialog::_mask);
  fields.Required("_background", &BalloonAdventureDialog::_background);
  fields.Required("_content", &BalloonAdventureDialog::_content);
  fields.Required("_flagContainer", &BalloonAdventureDialog::_flagContainer);
  fields.Required("_wallContainer", &BalloonAdventureDialog::_wallContainer);
  fields.Required("_trackConatiner", &BalloonAdventureDialog::_trackConatiner);
  fields.Required("_character", &BalloonAdventureDialog::_character);
  fields.Required("_progressFilled", &BalloonAdventureDialog::_progressFilled);
  fields.Required("_progressText", &BalloonAdventureDialog::_progressText);
  fields.Required("_startPositionCharacter", &BalloonAdventureDialog::_startPositionCharacter);
  fields.Required("_flagPrefab", &BalloonAdventureDialog::_flagPrefab);
  fields.Required("_wallBottomPrefab", &BalloonAdventureDialog::_wallBottomPrefab);
  fields.Required("_wallMiddlePrefab", &BalloonAdventureDialog::_wallMiddlePrefab);
  fields.Required("_wallTopPrefab", &BalloonAdventureDialog::_wallTopPrefab);
  fields.Required("_advertisingButton", &BalloonAdventureDialog::_advertisingButton);
  fields.Required("_advertisingButtonText", &BalloonAdventureDialog::_advertisingButtonText);
  fields.Required("_buyButton", &BalloonAdventureDialog::_buyButton);
  fields.Required("_buyButtonText", &BalloonAdventureDialog::_buyButtonText);
}

void BalloonAdventureDialog::Init() {
  BalloonAdventure& adventure = Player().BalloonAdventure();
  // A finished run has nothing left to climb, so a new one starts, before anything below reads
  // currentPoint. TryNeedRegenerate would not do here, as from a run it goes to a pause.
  if (adventure.IsComplete()) adventure.Generate();
  InitButtons();
  BuildFlags();
  BuildWall();
  UpdateProgress(false);
  MoveCharacterToCurrentPoint(false);
  UpdateIndicatorFlags();
  UpdateRewardState();
  ScrollToLastPoint();

  // Read after the possible Generate above, which sets the flag, and before the next line clears
  // it.
  _needBlinkIcon = adventure.CheckNeedForceOpenDialog();
  adventure.SetNeedForceOpenDialog(false);
  adventure.OnChangeLockAdvertising.Add({this, &BalloonAdventureDialog::UpdateAdvertisingButton});
}

void BalloonAdventureDialog::OnShownComplete() {
  // Init left the view at the last point, so the opening scroll travels from there to the balloon.
  ScrollToCurrentPoint(kOpeningScrollTime);
}

void BalloonAdventureDialog::Tick() {
  ClosableDialog::Tick();
  const BalloonAdventure& adventure = Player().BalloonAdventure();
  _activityTimer->SetTime(adventure.time);
  // Keeps the countdown text moving. When the wait ends this test fails, and
  // OnChangeLockAdvertising brings the button back to its usual look.
  if (adventure.IsAdvertisingLocked()) UpdateAdvertisingButton();
}

bool BalloonAdventureDialog::Hide(bool needRemove) {
  // If the base class refuses to hide, the castle's button must not blink yet.
  if (!ClosableDialog::Hide(needRemove)) return false;
  const auto button = CastleHud().BalloonAdventureButton();
  if (_needBlinkIcon && button) button->PlayBlink(kBlinkDelay);
  return true;
}

void BalloonAdventureDialog::OnHiddenComplete() {
  // The adventure does not change phase under the open dialog, so a change that came due meanwhile
  // is made here. After the last point it is forced, although the run may have days left.
  Player().BalloonAdventure().TryNeedRegenerate(_needForceRegenerate);
}

// ---- The buttons

void BalloonAdventureDialog::InitButtons() {
  ListenTo(_advertisingButton->AnimatedButton());
  // Set up before the offer is looked up, so the advertisement button works without one.
  UpdateAdvertisingButton();
  _offerSettings = App().OffersController().GetOfferBySky(kSku);
  if (!_offerSettings) return shell::Log::Assert("[BalloonAdventureDialog] No offer {}", kSku);
  // Reached only with an offer, because BuyBalloonAdventure uses _offerSettings without a test.
  ListenTo(_buyButton);
  _offerSettings->WhenPriced({this, &BalloonAdventureDialog::UpdatePrice});
}

void BalloonAdventureDialog::UpdateAdvertisingButton() {
  const BalloonAdventure& adventure = Player().BalloonAdventure();
  const Ref<ui::AdvertisingStateVisualizer> look = _advertisingButton->AdvertisingStateVisualizer();
  look->SetLockUpdateState(adventure.IsAdvertisingLocked());
  if (adventure.IsAdvertisingLocked()) {
    look->SetStatus(false);
    _advertisingButtonText->SetText(shell::CommonFunctions::TimeString(adventure.lockAdvertisingTime));
  } else {
    look->UpdateState(false);
    shell::SetLocalizedText(_advertisingButtonText, kWatchText);
  }
}

void BalloonAdventureDialog::UpdatePrice() {
  _buyButtonText->SetText(_offerSettings->PriceLabel());
}

bool BalloonAdventureDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!ClosableDialog::GameObjectClickHandler(selectedObj)) return false;
  // _needHideDialog stays set while the dialog goes away, so the buttons remain dead even after
  // _lockDialog is cleared for closing.
  if (_lockDialog || _scrollLtd || _needHideDialog) return false;
  if (IsPressed(selectedObj, _advertisingButton->AnimatedButton())) ShowAdvertising();
  if (IsPressed(selectedObj, _buyButton)) BuyBalloonAdventure();
  return true;
}

void BalloonAdventureDialog::OnClickCloseButton() {
  // MoveToTop sets this lock and MoveToCurrentPoint does not, so the close button still works
  // during the climb for an advertisement.
  if (!_lockCloseButton) ClosableDialog::OnClickCloseButton();
}

void BalloonAdventureDialog::ShowAdvertising() {
  const Ref<BalloonAdventure> adventure = Player().BalloonAdventure();
  profile::AdvertisingManager& advertising = App().AdvertisingManager();
  if (adventure->IsAdvertisingLocked() || !advertising.IsRewardedAdReady() || adventure->IsComplete()) return;
  // The point is paid whether or not the dialog is still there to show it.
  const auto pay = [adventure, climb = Action{this, &BalloonAdventureDialog::MoveToCurrentPoint}] {
    adventure->LockAdvertising();
    // An empty `climb` means that the dialog is gone, so the counters must move at once. The point
    // has to be taken before climb(), which animates towards the new currentPoint.
    adventure->TakeReward(!climb);
    climb();
  };
  // Bound to the adventure and not to the dialog, so that closing the dialog does not lose the
  // payment.
  advertising.ShowRewardedAd({adventure, pay}, kPlacement);
}

void BalloonAdventureDialog::BuyBalloonAdventure() {
  App().PurchasesManager().BuyProduct(_offerSettings->Sku(), {this, &BalloonAdventureDialog::MoveToTop});
}

// ---- The climb

void BalloonAdventureDialog::MoveToCurrentPoint() {
  // Held until TryRegenerateBalloonAdventure, so a second climb cannot start over this one.
  _lockDialog = true;
  UpdateProgress(true, kClimbTime, {this, &BalloonAdventureDialog::UpdateIndicatorFlags});
  ScrollToCurrentPoint(kClimbTime);
  // Waits for the balloon to arrive: first the reward is shown, then comes the choice between
  // unlocking and closing.
  const auto take = [this] { TakeCurrentRewards({this, &BalloonAdventureDialog::TryRegenerateBalloonAdventure}); };
  MoveCharacterToCurrentPoint(true, kClimbTime, {this, take});
}

void BalloonAdventureDialog::TakeCurrentRewards(Action onComplete) {
  // currentPoint has already been raised, so this is the flag just reached.
  GetFlagByPoint(Player().BalloonAdventure().currentPoint)->TakeReward(std::move(onComplete), 0);
}

void BalloonAdventureDialog::MoveToTop() {
  _lockDialog = _lockCloseButton = _needHideDialog = true;
  // The balloon's own point is still where the climb begins, while the adventure's count is
  // already ahead. It must be read before the balloon is moved.
  const int start = _character->CurrentPoint();
  for (const Ref<BallonAdventureFlag>& flag : _flags) {
    if (flag->Point() <= start) continue;
    const float delay = static_cast<float>(flag->Point()) * kBoughtPointTime;
    flag->UpdateCompleteStateFlag(true, delay);
    flag->TakeReward({}, delay);
  }
  // With 10 flags and the balloon at 4, this gives (10 - 4) * 0.2 = 1.2 seconds.
  const float time = static_cast<float>(std::ssize(_flags) - start) * kBoughtPointTime;
  MoveCharacterToCurrentPoint(true, time);
  UpdateProgress(true, time);
  ScrollToCurrentPoint(time, {this, &BalloonAdventureDialog::TryRegenerateBalloonAdventure});
}

void BalloonAdventureDialog::TryRegenerateBalloonAdventure() {
  // Forcing is needed because a completed run normally still has time left. A purchase has set
  // _needHideDialog already, so it goes on to close in any case.
  if (Player().BalloonAdventure().IsComplete()) _needHideDialog = _needForceRegenerate = true;
  if (!_needHideDialog) {
    _lockDialog = false;
    return;
  }
  const auto close = [this] {
    _lockDialog = false;
    // The castle's button may be absent. It goes together with the dialog, as a pause follows the
    // completed run.
    if (const auto button = CastleHud().BalloonAdventureButton()) button->Hide(true);
    Hide(true);
  };
  Tween::DelayedCall(this, kCloseDelay, {this, close});
}

}  // namespace game::side_events
