#pragma once

#include "game/prelude.h"

namespace game::hud {

// The calendar of gifts for coming back: one for each date on which the player does, in a cycle of seven that missed
// days do not break. Saved in the profile. Ids count the days from 0.
class DailyRewards : public Object {
 public:
  static void Describe(Fields<DailyRewards>& fields);

  bool enabled = false;
  // Of the last claim, as in "7_3_2025". Any other date allows the next, an earlier one too.
  std::string lastDate;
  std::vector<int> takenRewardIds;

  void Init();
  void TryEnable();

  bool CheckNeedOpenDialog() const { return enabled && GetAvailableRewardId() >= 0; }
  // -1 when there is none today.
  int GetAvailableRewardId() const;
  const std::vector<int>& GetTakenRewardIds() const { return takenRewardIds; }
  bool IsTaken(int rewardId) const;

  // Only records the claim; the caller pays.
  void TakeReward(int rewardId);
  // Starts the cycle again, from tomorrow, when its last gift has been taken.
  void RefreshIfNeeded();
  void Refresh();

 private:
  static constexpr int _maxRewardId = 6;
  static constexpr int _availableAfterUserLevel = 117;

  void EnableAtLevel();
  void MarkToday();
};

}  // namespace game::hud
