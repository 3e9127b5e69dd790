#pragma once

#include "game/prelude.h"
#include "game/profile/rewards/type_reward.h"

namespace game::side_events {

// One prize, or one entry of a chest.
struct BoardReward {
  static void Describe(Fields<BoardReward>& fields);

  profile::TypeReward type = profile::TypeReward::None;
  int count = 0;
  // The item of a `Custom` reward.
  std::string itemGroup;
  std::string itemName;
};

// One step of the journey's route.
struct BoardCell {
  static void Describe(Fields<BoardCell>& fields);

  bool IsEmpty() const { return keys == 0 && rewards.empty(); }

  std::string id;
  int keys = 0;
  std::vector<BoardReward> rewards;
  // 1 for crystals, 2 for energy, 3 for stars, otherwise 0.
  int appearance = 0;
};

// A chest on the key track.
struct BoardChest {
  static void Describe(Fields<BoardChest>& fields);

  std::string id;
  // The keys that open it.
  int threshold = 0;
  std::vector<BoardReward> rewards;
};

// All that one throw of the die brings about.
struct BoardRollResult {
  static void Describe(Fields<BoardRollResult>& fields);

  std::string operationId;
  int number = 0;
  int direction = 0;
  int startPosition = 0;
  int finalPosition = 0;
  int keys = 0;
  // The cells that the token visits; 0 is the start.
  std::vector<int> path;
  std::vector<BoardReward> rewards;
  std::vector<std::string> chestIds;
};

}  // namespace game::side_events
