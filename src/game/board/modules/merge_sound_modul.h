#pragma once

#include "game/prelude.h"

namespace game::board {

// Plays the merge sound, a note higher each time the player promptly merges on what the last merge made.
class MergeSoundModul {
 public:
  void UpdateTime(float deltaTime);
  void PlayMergeSound(const std::string& oldItemName, const std::string& newItemName);

 private:
  float _maxTimeBetweenMerge = 3;
  int _maxMergeLevelSound = 8;
  float _timeBetweenMerge = 0;
  std::string _lastMergeItemName;
  int _currentMergeSoundLevel = 1;
};

}  // namespace game::board
