#pragma once

#include "game/profile/rewards/rewards.h"

namespace game::tournaments {

// The prize of one place: all of `_rewards`, and one of `_random`.
struct KnightsTournamentRewardsPlace {
  static void Describe(Fields<KnightsTournamentRewardsPlace>& fields);

  Ref<profile::Rewards> _rewards;
  std::vector<Ref<profile::RewardSettings>> _random;
};

// The prizes of one league, from the first place down.
struct KnightsTournamentRewards {
  static void Describe(Fields<KnightsTournamentRewards>& fields);

  std::vector<KnightsTournamentRewardsPlace> place;
};

// The times, targets and prizes of the knights race.
class KnightsTournamentSettings : public Settings {
 public:
  static void Describe(Fields<KnightsTournamentSettings>& fields);
  static const KnightsTournamentSettings& Instance();

  int ActiveTime() const { return _activeTime; }
  // The seconds that an opponent needs for a race, before its rank and the league scale them.
  int RobotTime() const { return _robotTime; }
  // The league's target, in easy orders.
  int GetCoefficient(int stage) const { return _startCoefficient + _shiftCoefficient * (stage - 1); }
  // The league whose prizes this one gives: itself, or the third when it has none of its own.
  int GetRewardsStage(int stage) const;
  const KnightsTournamentRewards& GetRewards(int stage) const;

 private:
  int _startCoefficient = 0;
  int _shiftCoefficient = 0;
  int _activeTime = 0;
  int _robotTime = 0;
  std::vector<KnightsTournamentRewards> _rewards;
};

}  // namespace game::tournaments
