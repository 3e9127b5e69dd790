/*
 * Keeps the saved state of the gift calendar: the date of the last claim and the ids taken in this
 * cycle. GetAvailableRewardId offers the lowest id not yet taken, TakeReward records a claim, and
 * RefreshIfNeeded empties the list once the cycle is full. Claims and resets are dated and saved
 * through MarkToday.
 */
#include "game/hud/daily_rewards/daily_rewards.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/profile/user.h"
#include "game/shell/helpers/today.h"

namespace game::hud {
namespace {

// The search for an id that is not taken goes this far beyond the cycle.
constexpr int kSpareIds = 7;

}  // namespace

void DailyRewards::Describe(Fields<DailyRewards>& fields) {
  fields.Optional("enabled", &DailyRewards::enabled);
  fields.Optional("lastDate", &DailyRewards::lastDate);
  fields.Optional("takenRewardIds", &DailyRewards::takenRewardIds);
}

void DailyRewards::Init() {
  EnableAtLevel();
  Player().OnChangeUserLevel.Add({this, &DailyRewards::EnableAtLevel});
}

void DailyRewards::EnableAtLevel() {
  if (Player().GetUserLevel() >= _availableAfterUserLevel) TryEnable();
}

void DailyRewards::TryEnable() {
  // exchange returns the old value, so the profile is saved only when the flag really changes.
  if (!std::exchange(enabled, true)) Player().Save(true);
}

int DailyRewards::GetAvailableRewardId() const {
  if (lastDate == shell::TodayText()) return -1;
  // Tries ids 0 to 13, that is 6 + 7.
  for (int id = 0; id <= _maxRewardId + kSpareIds; ++id) {
    if (!IsTaken(id)) return id;
  }
  return -1;
}

bool DailyRewards::IsTaken(int rewardId) const {
  return std::ranges::find(takenRewardIds, rewardId) != takenRewardIds.end();
}

void DailyRewards::TakeReward(int rewardId) {
  takenRewardIds.push_back(rewardId);
  MarkToday();
}

void DailyRewards::RefreshIfNeeded() {
  // Ids 0 to 6 make seven: six entries leave the cycle open and the seventh ends it.
  if (std::ssize(takenRewardIds) > _maxRewardId) Refresh();
}

void DailyRewards::Refresh() {
  takenRewardIds.clear();
  MarkToday();
}

void DailyRewards::MarkToday() {
  lastDate = shell::TodayText();
  Player().Save(true);
}

}  // namespace game::hud
