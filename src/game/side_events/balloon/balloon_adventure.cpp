/*
 * Keeps the state of the balloon event: its phase, the time left, the points taken and the wait
 * between advertisements. A profile flag starts the first run; UpdateTime then counts down and
 * TryNeedRegenerate alternates runs and pauses. Each phase begins in StartPhase, which resets the
 * climb, saves, and tells the listeners. The dialog reads this state and animates what has already
 * been paid here.
 */
#include "game/side_events/balloon/balloon_adventure.h"

#include "engine/core/class_registry.h"
#include "game/profile/user.h"
#include "game/side_events/balloon/balloon_adventure_settings.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::side_events {
namespace {

constexpr std::string_view kSettingsPath = "Data/BalloonAdventure/BalloonAdventureSettings";
constexpr std::string_view kAvailableAfterFlag = "start_balloon_adventure";
// In seconds: a run of six days, then a pause of one.
constexpr double kActiveTime = 6 * 24 * 3600;
constexpr double kRegenerateTime = 24 * 3600;
constexpr double kLockAdvertisingTime = 180;

}  // namespace

void BalloonAdventure::Describe(Fields<BalloonAdventure>& fields) {
  fields.Optional("isGenerate", &BalloonAdventure::isGenerate);
  fields.Optional("isAvailable", &BalloonAdventure::isAvailable);
  fields.Optional("time", &BalloonAdventure::time);
  fields.Optional("lockAdvertisingTime", &BalloonAdventure::lockAdvertisingTime);
  fields.Optional("currentPoint", &BalloonAdventure::currentPoint);
}

const BalloonAdventureSettings& BalloonAdventure::GetBalloonAdventureSettings() {
  return *Assets::Load<BalloonAdventureSettings>(kSettingsPath);
}

void BalloonAdventure::Init() {
  if (Player().IsHaveFlag(kAvailableAfterFlag)) {
    TryFirstGenerate();
  } else {
    Player().OnChangeFlag.Add({this, &BalloonAdventure::OnChangeFlag});
  }
  // Catches up on a phase that ended under the open dialog and was saved with no time left, since
  // UpdateActiveTime does nothing at zero.
  TryNeedRegenerate(false);
}

void BalloonAdventure::OnChangeFlag(const std::string& name) {
  if (name == kAvailableAfterFlag) TryFirstGenerate();
}

void BalloonAdventure::TryFirstGenerate() {
  if (isAvailable) return;
  isAvailable = true;
  Generate();
}

// ---- Runs and pauses

void BalloonAdventure::UpdateTime(double deltaTime, bool /*afterLoadGame*/, bool /*afterFocus*/) {
  UpdateActiveTime(deltaTime);
  UpdateLockAdvertisingTime(deltaTime);
}

void BalloonAdventure::UpdateActiveTime(double deltaTime) {
  if (time <= 0) return;
  time -= deltaTime;
  if (time > 0) return;
  // Time beyond the end is not carried over: with 100 left and a delta of 5000, the next phase
  // still gets its full length.
  time = 0;
  TryNeedRegenerate(false);
}

void BalloonAdventure::UpdateLockAdvertisingTime(double deltaTime) {
  if (!IsAdvertisingLocked()) return;
  lockAdvertisingTime -= deltaTime;
  // Raised once, on the update that crosses zero; later ones return above.
  if (!IsAdvertisingLocked()) OnChangeLockAdvertising.Raise();
}

void BalloonAdventure::TryNeedRegenerate(bool force) {
  // `force` skips only the test of the time.
  if (!isAvailable || (!force && time > 0) || Dialogs().IsHaveDialog(ui::TypeDialog::BalloonAdventure)) return;
  if (isGenerate) {
    Regenerate();
  } else {
    Generate();
  }
}

void BalloonAdventure::Generate() {
  // Set before StartPhase, which saves and raises the event.
  isGenerate = _needForceOpenScreen = true;
  StartPhase(kActiveTime);
}

void BalloonAdventure::Regenerate() {
  isGenerate = false;
  StartPhase(kRegenerateTime);
}

void BalloonAdventure::StartPhase(double length) {
  lockAdvertisingTime = 0;
  currentPoint = 0;
  time = length;
  Player().Save(true);
  OnChangeState.Raise();
}

// ---- The climb

bool BalloonAdventure::IsComplete() const {
  return currentPoint >= std::ssize(GetBalloonAdventureSettings().GetRewardSettings());
}

void BalloonAdventure::IncrementCurrentPoint() {
  ++currentPoint;
  Player().Save(true);
}

void BalloonAdventure::TakeReward(bool needUpdateLabels) {
  IncrementCurrentPoint();
  // Points count from 1 and rewards from 0: the first take makes currentPoint 1 and pays index 0.
  const auto reward = GetBalloonAdventureSettings().GetRewardSettingByIndex(currentPoint - 1);
  if (reward) reward->Grant(needUpdateLabels);
}

// With 10 rewards and 4 points taken, pays the remaining 6; each pass raises currentPoint, which
// ends the loop.
void BalloonAdventure::OnBuy() {
  while (!IsComplete()) TakeReward();
}

void BalloonAdventure::LockAdvertising() {
  lockAdvertisingTime = kLockAdvertisingTime;
  OnChangeLockAdvertising.Raise();
}

}  // namespace game::side_events
