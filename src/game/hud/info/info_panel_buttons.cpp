/*
 * Binds the info panel's action buttons to their scene fields and fills in their labels. Three of
 * them merely show a value that is handed to them. The advertising button looks after itself: Init
 * subscribes it to the profile's cool-down, and from then on UpdateState picks between the
 * countdown and the offer, and swaps the two in a chain of tweens.
 */
#include "game/hud/info/info_panel_buttons.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/main_controller.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/buttons/purchase/advertising_state_visualizer.h"
#include "game/ui/widgets/timers/clock.h"

namespace game::hud {
namespace {

constexpr float kSwapTime = 0.2f;
// The icon's scale at rest: ShowOffer brings it back to 0.6, not to 1.
constexpr float kAdsIconScale = 0.6f;

}  // namespace

REGISTER_CLASS(CrystalsButton);
REGISTER_CLASS(TimeButton);
REGISTER_CLASS_AS(StarButton, "InfoPanel.StarButton");
REGISTER_CLASS_AS(AdvertisingButton, "InfoPanel.AdvertisingButton");

void InfoPanelButton::Describe(Fields<InfoPanelButton>& fields) {
  fields.Required("_button", &InfoPanelButton::_button);
  fields.Required("_animatedButton", &InfoPanelButton::_animatedButton);
}

void CrystalsButton::Describe(Fields<CrystalsButton>& fields) {
  fields.Base<InfoPanelButton>();
  fields.Required("_labelText", &CrystalsButton::_labelText);
}

void CrystalsButton::SetValue(std::string_view value) {
  _labelText->SetText(value);
}

void StarButton::Describe(Fields<StarButton>& fields) {
  fields.Base<InfoPanelButton>();
  fields.Required("_label", &StarButton::_label);
}

void StarButton::SetValue(int value) {
  _label->SetText(std::to_string(value));
}

void TimeButton::Describe(Fields<TimeButton>& fields) {
  fields.Base<InfoPanelButton>();
  fields.Required("_labelText", &TimeButton::_labelText);
  fields.Required("_clock", &TimeButton::_clock);
}

void TimeButton::WhenCreated() {
  // The label holds a fixed duration and not a countdown, so the clock stays off.
  _clock->SetEnable(false);
}

void TimeButton::SetTime(int seconds) {
  _labelText->SetText(shell::CommonFunctions::TimeString(seconds, true));
}

void AdvertisingButton::Describe(Fields<AdvertisingButton>& fields) {
  fields.Base<InfoPanelButton>();
  fields.Required("_advertisingStateVisualizer", &AdvertisingButton::_advertisingStateVisualizer);
  fields.Required("_adsIcon", &AdvertisingButton::_adsIcon);
  fields.Required("_clock", &AdvertisingButton::_clock);
  fields.Required("_timeLabel", &AdvertisingButton::_timeLabel);
}

void AdvertisingButton::Init() {
  // Subscribes, then draws the present state at once without tweens. Call it once, since each call
  // adds another listener.
  Player().OnChangeAdvertisingCoolDownForInfoPanel.Add({this, [this] { UpdateState(true); }});
  UpdateState(false);
}

bool AdvertisingButton::IsAvailable() const {
  return Player().GetAdvertisingCoolDownForInfoPanel() <= 0 && App().AdvertisingManager().IsRewardedAdReady();
}

void AdvertisingButton::Tick() {
  // Written on each tick in either state; during the offer the label is merely scaled to zero
  // width.
  _timeLabel->SetText(shell::CommonFunctions::TimeString(Player().GetAdvertisingCoolDownForInfoPanel()));
}

void AdvertisingButton::UpdateState(bool smoothly) {
  const bool isCoolingDown = Player().GetAdvertisingCoolDownForInfoPanel() > 0;
  // The lock is set before the status is forced to false, so that it holds through the cool-down,
  // and is lifted before UpdateState has to work the status out again.
  _advertisingStateVisualizer->SetLockUpdateState(isCoolingDown);
  if (isCoolingDown) {
    _advertisingStateVisualizer->SetStatus(false);
    ShowCoolDown(smoothly);
  } else {
    _advertisingStateVisualizer->UpdateState(smoothly);
    ShowOffer(smoothly);
  }
}

void AdvertisingButton::ShowCoolDown(bool smoothly) {
  // Built last step first: the icon shrinks, then the clock appears, then the time unfolds. A step
  // may run after this method has returned, hence the captures by copy.
  const Action showTime{this, [=, this] { ui::Pop(true, smoothly, kSwapTime).ScaleX(_scaleTextLtd, _timeLabel, 1); }};
  const Action showClock{this, [=, this] { _clock->Show(true, kSwapTime, 0, showTime); }};
  ui::Pop(false, smoothly, kSwapTime).Scale(_adsIconScaleLtd, _adsIcon, kZero, showClock);
}

void AdvertisingButton::ShowOffer(bool smoothly) {
  // The same chain backwards: the time folds up, the clock leaves, and the icon grows last.
  const Action showIcon{
      this, [=, this] { ui::Pop(true, smoothly, kSwapTime).Scale(_adsIconScaleLtd, _adsIcon, kOne * kAdsIconScale); }};
  const Action hideClock{this, [=, this] { _clock->Hide(smoothly, kSwapTime, 0, showIcon); }};
  ui::Pop(false, smoothly, kSwapTime).ScaleX(_scaleTextLtd, _timeLabel, 0, hideClock);
}

}  // namespace game::hud
