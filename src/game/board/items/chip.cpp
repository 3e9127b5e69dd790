/*
 * Runs the cool-down and the transformation of a chip whose settings name an item to turn into;
 * other chips just keep their saved values. Init subscribes to the player's time, OnUpdateTime
 * counts down and switches between Freeze and Defrost, and a second tap makes the change. Between
 * these calls such a chip has either a clock or a transition mark, as `_isFreeze` tells.
 */
#include "game/board/items/chip.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/board/game_field.h"
#include "game/board/settings/chip_settings.h"
#include "game/board/views/freeze_clock.h"
#include "game/profile/user.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::board {

namespace Records = shell::DictionaryExtensions;

namespace {
constexpr float kClockScale = 0.5f;
}

REGISTER_CLASS(Chip);

void Chip::Init(const shell::Record& itemData) {
  TapTwiceItem::Init(itemData);
  _chipSettings = ItemSettings().As<board::ChipSettings>();
  Records::TryGetIntValue(itemData, "liveTime", _liveTime);
  Records::TryGetDoubleValue(itemData, "coolDownTime", _coolDownTime);
  if (!CanTransition()) return;
  // Only a chip that can turn into something listens to time, so OnUpdateTime may rely on
  // `_chipSettings`.
  Player().OnUpdateTime.Add({this, &Chip::OnUpdateTime});
  // With a cool-down left, the first time step brings the clock.
  Defrost(false);
}

shell::Record Chip::GetSerializeData() const {
  shell::Record itemData = TapTwiceItem::GetSerializeData();
  Records::AddOrOverwrite(itemData, "liveTime", _liveTime);
  Records::AddOrOverwrite(itemData, "coolDownTime", _coolDownTime);
  return itemData;
}

bool Chip::CanTransition() const {
  return _chipSettings && _chipSettings->GetItemToTransition();
}

void Chip::SetMode(TypeMode mode) {
  SetModeAndLock(mode);
  for (const Ref<ItemAddOn>& addOn : {Ref<ItemAddOn>(_clock), Ref<ItemAddOn>(_transitionObject)}) {
    // At most one of the two exists at a time, and a plain chip has neither.
    if (!addOn) continue;
    if (mode == TypeMode::Default) {
      addOn->Show(false);
    } else {
      addOn->Hide(false);
    }
  }
}

void Chip::OnTouchUp() {
  // During the cool-down the tap is dropped here, so it does not count as the first of two.
  if (_coolDownTime <= 0 && CanTransition()) TapTwiceItem::OnTouchUp();
}

void Chip::OnDoubleClick() {
  if (CanTransition()) _gameField->TransitionItem(this, _chipSettings->GetItemToTransition());
}

void Chip::OnUpdateTime(double seconds, bool afterLoading, bool /*afterFocus*/) {
  // Time does not run for a chip that is not interactive.
  if (afterLoading || _typeMode == TypeMode::NotInteractive) return;
  // Held at zero: with 5 left, a step of 8 gives 0, and the chip defrosts in this same call.
  _coolDownTime = std::max(0.0, _coolDownTime - seconds);
  if (_coolDownTime > 0 && !_isFreeze) Freeze();
  if (_coolDownTime <= 0 && _isFreeze) Defrost(true);
  // The share still to wait: 30 left of 120 gives 0.25.
  if (_clock) _clock->SetFade(static_cast<float>(_coolDownTime / _chipSettings->GetCoolDownTime()));
}

// Needs the transition mark in place, which the Defrost in Init provides.
void Chip::Freeze() {
  _isFreeze = true;
  _transitionObject->StopBlink();
  std::exchange(_transitionObject, nullptr)->Remove(true);
  _clock = CreateAddOn("Clock")->Get<FreezeClock>();
  _clock->Node().SetLocalScale(kClockScale);
  PlaceInCorner(_clock);
  // Hidden at once first, so that the animated showing starts from nothing.
  _clock->Hide(false);
  _clock->Show(true, kShowTime);
}

void Chip::Defrost(bool smoothly) {
  _isFreeze = false;
  if (_clock) std::exchange(_clock, nullptr)->Remove(smoothly);
  _transitionObject = CreateAddOn("Transition")->Get<TransitionObject>();
  PlaceInCorner(_transitionObject);
  _transitionObject->Hide(false);
  _transitionObject->Show(smoothly, kShowTime);
  _transitionObject->PlayBlink();
  // Also reached from Init, so the tutorial hears of a chip that has just been loaded or created.
  App().TutorialController().OnDefrostTransitionItem(ItemSettings()->GetItemName());
}

}  // namespace game::board
