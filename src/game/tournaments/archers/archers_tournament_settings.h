#pragma once

#include "game/profile/rewards/rewards.h"

namespace game::tournaments {

// What a won duel or a milestone pays.
struct ArchersTournamentPrize {
  static void Describe(Fields<ArchersTournamentPrize>& fields);

  // The fixed rewards, and then every one of `randomRewards`.
  std::vector<Ref<profile::RewardSettings>> GetAllRewardSettings() const;

  Ref<profile::Rewards> rewards;
  std::vector<Ref<profile::RewardSettings>> randomRewards;
};

// One rung of the ladder.
struct ArchersTournamentStage : ArchersTournamentPrize {
  static void Describe(Fields<ArchersTournamentStage>& fields);

  int timeToWinRobot = 0;
  // The target, in easy orders.
  int starCoefficient = 1;
};

// A milestone.
struct ArchersTournamentWin : ArchersTournamentPrize {
  static void Describe(Fields<ArchersTournamentWin>& fields);

  // On top of the wins for the milestones before it.
  int countWin = 0;
};

// The time, stages and milestones of the archers duel. A milestone is known by its address in `GetWin()`.
class ArchersTournamentSettings : public Settings {
 public:
  static void Describe(Fields<ArchersTournamentSettings>& fields);
  static const ArchersTournamentSettings& Instance();

  int ActiveTime() const { return _activeTime; }
  const std::vector<ArchersTournamentStage>& GetStages() const { return _stages; }
  const std::vector<ArchersTournamentWin>& GetWin() const { return _win; }
  // Ids count from 0. The last stage repeats for ever.
  const ArchersTournamentStage& GetStageById(int id) const;
  const ArchersTournamentWin& GetWinById(int id) const;

  int GetMaxCountWin() const;
  // All the wins that it takes to reach the milestone.
  int GetCountWinToReward(const ArchersTournamentWin& win) const;
  bool IsMainWinReward(const ArchersTournamentWin& win) const { return !_win.empty() && &win == &_win.back(); }
  int GetIdArchersTournamentWin(const ArchersTournamentWin& win) const;

 private:
  int _activeTime = 0;
  std::vector<ArchersTournamentWin> _win;
  std::vector<ArchersTournamentStage> _stages;
};

}  // namespace game::tournaments
