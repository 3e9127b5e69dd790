#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::profile {
class RewardSettings;
}

namespace game::shell {

// The gift that a player gets once after the game was updated. A new flag name makes it a new gift; the first launch
// sets the flag, so new players never get it.
class UpdateSettings : public Settings {
 public:
  static void Describe(Fields<UpdateSettings>& fields);
  static const UpdateSettings& Instance();

  // The lowest level at which the gift is offered.
  int GetUserLevel() const { return _userLevel; }
  // The profile flag that marks it as received.
  const std::string& GetFlagName() const { return _falgName; }
  const std::vector<Ref<profile::RewardSettings>>& GetRewardsSettings() const { return _rewards; }

 private:
  int _userLevel = 0;
  std::string _falgName;
  std::vector<Ref<profile::RewardSettings>> _rewards;
};

}  // namespace game::shell
