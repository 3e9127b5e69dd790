#pragma once

#include "game/profile/rewards/reward_settings.h"

namespace game::tournaments {

// The field, the stages and the prize of the jumping contest.
class JumpingContestTournamentSettings : public Settings {
 public:
  static void Describe(Fields<JumpingContestTournamentSettings>& fields);
  static const JumpingContestTournamentSettings& Instance();

  static int GetTimeToEvent() { return 48 * 60 * 60; }
  // Amounts are shared among the winners; each of them gets the items.
  const std::vector<Ref<profile::RewardSettings>>& GetMainRewards() const { return _mainRewards; }
  // With the real player.
  int GetMaxCountPlayers() const { return _maxCountPlayers; }
  int GetMaxCountVisiblePlayers() const { return _maxCountVisiblePlayers; }
  // A fresh draw, from 0 to 1.
  float GetPercentageOfLosers() const;
  int GetTimeToCompleteTask() const { return _timeToCompleteTask; }
  int GetMaxStage() const { return _maxStage; }
  int GetDifficultyOfTasksByStage(int stage) const;

 private:
  std::vector<Ref<profile::RewardSettings>> _mainRewards;
  int _maxCountPlayers = 0;
  int _maxCountVisiblePlayers = 0;
  int _minimumPercentageOfLosers = 0;
  int _maximumPercentageOfLosers = 0;
  int _timeToCompleteTask = 0;
  int _maxStage = 0;
  std::vector<int> _difficultyOfTasks;
};

}  // namespace game::tournaments
