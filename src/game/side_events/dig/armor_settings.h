#pragma once

#include <string>
#include <vector>

#include "game/profile/rewards/rewards.h"

namespace game::side_events {

// One piece of armour to hide. Its size is in cells, before it is turned.
class ArmorItemSettings : public Settings {
 public:
  static void Describe(Fields<ArmorItemSettings>& fields);

  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  const std::string& GetPathToObject() const { return _pathToObject; }
  const std::string& GetPathToSlot() const { return _pathToSlot; }

 private:
  int _width = 1;
  int _height = 1;
  std::string _pathToObject;
  std::string _pathToSlot;
};

// One stage of the dig: the board, what it hides, and what clearing it pays.
class ArmorBoardSettings : public Settings {
 public:
  static void Describe(Fields<ArmorBoardSettings>& fields);

  int GetWidthBoard() const { return _widthBoard; }
  int GetHeightBoard() const { return _heightBoard; }
  const std::string& GetPathToBoardSettings() const { return _pathToBoardSettings; }
  const std::vector<Ref<ArmorItemSettings>>& GetItems() const { return items; }
  // The item rewards, followed by the amounts.
  Ref<profile::Rewards> GetRewards() { return _rewards; }
  const std::vector<Ref<profile::RewardItemSettings>>& GetRewardItemSettings() const { return _rewardItemSettings; }
  const std::vector<Ref<profile::RewardsSimpleSettings>>& GetRewardsSimpleSettings() const {
    return _rewardsSimpleSettings;
  }

 private:
  void WhenLoaded() override;

  int _widthBoard = 0;
  int _heightBoard = 0;
  std::string _pathToBoardSettings;
  std::vector<Ref<ArmorItemSettings>> items;
  std::vector<Ref<profile::RewardItemSettings>> _rewardItemSettings;
  std::vector<Ref<profile::RewardsSimpleSettings>> _rewardsSimpleSettings;

  profile::Rewards _rewards;
};

// The moves that an order of one difficulty earns.
struct ArmorMoveSettings {
  static void Describe(Fields<ArmorMoveSettings>& fields);

  int difficultyTask = 0;
  int countMove = 0;
};

// The stages of the dig in their order, and the rate at which orders earn moves.
class ArmorSettings : public Settings {
 public:
  static void Describe(Fields<ArmorSettings>& fields);

  const std::vector<Ref<ArmorBoardSettings>>& GetBoards() const { return _boards; }
  // An id past the end gives the last board. A negative one is an assertion, and gives none.
  Ref<ArmorBoardSettings> GetBoardById(int id) const;
  // 0 for a difficulty that is not listed.
  int GetCountMovesByDifficultyTask(int difficulty) const;

 private:
  std::vector<Ref<ArmorBoardSettings>> _boards;
  std::vector<ArmorMoveSettings> _moves;
};

}  // namespace game::side_events
