#pragma once

#include "game/prelude.h"
#include "game/profile/rewards/reward_settings.h"

namespace game::orders {

// One of the day's star targets, and what it gives.
class DailyTaskSettings : public Settings {
 public:
  static constexpr std::string_view kFolder = "Scene/Screens/Game/Events/DailyTasks/Settings";
  static constexpr std::string_view kAdditionalFolder = "Scene/Screens/Game/Events/DailyTasks/AdditionalSettings";

  static void Describe(Fields<DailyTaskSettings>& fields);
  // None when there is no such target.
  static Ref<DailyTaskSettings> Load(std::string_view nameTask, bool isAdditional);

  // What a saved task knows it by.
  std::string GetName() const;
  // Before the location's coefficient.
  int GetCountStar() const { return _countStar; }
  Ref<profile::RewardSettings> GetRewardSettings() const { return _rewardSettings; }

 private:
  int _countStar = 0;
  Ref<profile::RewardSettings> _rewardSettings;
};

// What reaching all of the day's targets gives.
class DailyTasksFinalRewardSettings : public Settings {
 public:
  static void Describe(Fields<DailyTasksFinalRewardSettings>& fields);

  std::string GetName() const;
  Ref<profile::RewardSettings> GetRewardSettings() const { return _rewardSettings; }

 private:
  Ref<profile::RewardSettings> _rewardSettings;
};

}  // namespace game::orders
