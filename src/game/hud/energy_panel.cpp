/*
 * Draws the player's energy and keeps it current by listening to the profile. `Init` draws the
 * present state without animation, then changes of the count, of a flag and of the multiplier each
 * redraw their own part. The waiting time has no event here and is polled in `Tick`. The
 * multiplier's label is not tied to an event either, so whoever switches the multiplier must call
 * `UpdateChangeModeButtonLabel`.
 */
#include "game/hud/energy_panel.h"

#include <fmt/format.h>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/settings/game_resources.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/items/game_item.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::hud {
namespace {

constexpr std::string_view kMultiplierFlag = "enable_x2";
constexpr float kProgressTime = 0.4f;

}  // namespace

REGISTER_CLASS(EnergyPanel);

void EnergyPanel::Describe(Fields<EnergyPanel>& fields) {
  fields.Base<SortedView>();
  fields.Required("_animatedButton", &EnergyPanel::_animatedButton);
  fields.Required("_progressFilled", &EnergyPanel::_progressFilled);
  fields.Required("_progressLabel", &EnergyPanel::_progressLabel);
  fields.Required("_energyItem", &EnergyPanel::_energyItem);
  fields.Required("_energyDummy", &EnergyPanel::_energyDummy);
  fields.Required("_timeForEnergyRegenerateLabel", &EnergyPanel::_timeForEnergyRegenerateLabel);
  fields.Required("_switchEnergyMultiplierButton", &EnergyPanel::_switchEnergyMultiplierButton);
  fields.Required("_switchEnergyMultiplierText", &EnergyPanel::_switchEnergyMultiplierText);
  fields.Required("_energyIconImage", &EnergyPanel::_energyIconImage);
  fields.Required("_progressFilingImage", &EnergyPanel::_progressFilingImage);
  fields.Required("_switchEnergyMultiplierButtonImage", &EnergyPanel::_switchEnergyMultiplierButtonImage);
}

void EnergyPanel::Init() {
  UpdateProgress(false);
  UpdateVisualPanel();
  Player().OnChangeEnergyCount.Add({this, &EnergyPanel::UpdateProgress});
  Player().OnChangeFlag.Add({this, &EnergyPanel::OnChangeFlag});
  Player().OnSwitchEnergyMultiplier.Add({this, &EnergyPanel::UpdateVisualPanel});
  CheckNeedEnableChangeModeButton(false);
}

void EnergyPanel::UpdateProgress(bool smoothly) {
  const int count = Player().GetCountEnergy();
  constexpr int max = profile::User::GetMaxCountEnergy();
  _progressLabel->SetProgressMaxMode(count, max, smoothly, kProgressTime, 0, {}, {}, Ease::OutExpo);
  // The label gets the raw count but the bar is clamped: were the maximum 100, a count of 120
  // would read 120 on a bar filled to 1. The cast keeps 30 of 100 at 0.3, where integer division
  // would give 0.
  _progressFilled->SetProgress(Clamp01(static_cast<float>(count) / max), smoothly, kProgressTime, 0, {}, Ease::OutExpo);
}

void EnergyPanel::UpdateTimeForEnergyRegenerateLabel() {
  const profile::User& user = Player();
  const bool isRegenerating = user.GetCountEnergy() < user.GetMaxCountEnergy();
  // Only the label's node is switched off, not the panel, so the panel's `Tick` goes on and can
  // bring the label back once energy is spent.
  _timeForEnergyRegenerateLabel->Node().SetActive(isRegenerating);
  if (!isRegenerating) return;
  _timeForEnergyRegenerateLabel->SetText(shell::CommonFunctions::TimeString(user.GetTimeForEnergyRegenerate()));
}

void EnergyPanel::UpdateVisualPanel() {
  const int multiplier = Player().GetEnergyMultiplier();
  // The multiplier becomes part of the sprite names, so a value out of range keeps the present
  // sprites. A multiplier of 2 loads "energy_1_x2", "filling_progress_x2" and
  // "energy_switch_button_x2".
  if (multiplier < 1 || multiplier > profile::User::maxEnergyMultiplier) return;
  const auto dress = [&](Ref<Image> image, std::string_view name) {
    image->SetSprite(shell::GameResources::GetSpriteByName(fmt::format("{}_x{}", name, multiplier)));
  };
  dress(_energyIconImage, "energy_1");
  dress(_progressFilingImage, "filling_progress");
  dress(_switchEnergyMultiplierButtonImage, "energy_switch_button");
}

void EnergyPanel::UpdateChangeModeButtonLabel() {
  _switchEnergyMultiplierText->SetText(fmt::format("x{0}", Player().GetEnergyMultiplier()));
}

void EnergyPanel::CheckNeedEnableChangeModeButton(bool smoothly) {
  // The flag is read afresh, so one path serves both its setting and its clearing.
  if (Player().IsHaveFlag(kMultiplierFlag)) {
    _switchEnergyMultiplierButton->ShowScale(smoothly);
  } else {
    _switchEnergyMultiplierButton->HideScale(smoothly);
  }
}

void EnergyPanel::OnChangeFlag(const std::string& name) {
  // The event reports changes of other flags too; without the test they would replay the button's
  // animation.
  if (name == kMultiplierFlag) CheckNeedEnableChangeModeButton(true);
}

void EnergyPanel::SetSortingLayer(std::string_view layer) {
  SortedView::SetSortingLayer(layer);
  _energyItem->SetSortingLayer(layer);
}

void EnergyPanel::SetSortingOrder(int order) {
  SortedView::SetSortingOrder(order);
  _energyItem->SetSortingOrder(order + 1);
}

}  // namespace game::hud
