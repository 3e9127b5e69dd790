/*
 * Chooses the sound cue for a merge from how soon it follows the last one and whether it uses up
 * that merge's result.
 */
#include "game/board/modules/merge_sound_modul.h"

#include <algorithm>

#include "game/shell/audio/sound_manager.h"

namespace game::board {

void MergeSoundModul::UpdateTime(float deltaTime) {
  _timeBetweenMerge = std::min(_timeBetweenMerge + deltaTime, _maxTimeBetweenMerge);
}

void MergeSoundModul::PlayMergeSound(const std::string& oldItemName, const std::string& newItemName) {
  const bool isChained = _timeBetweenMerge < _maxTimeBetweenMerge && oldItemName == _lastMergeItemName;
  // The ninth merge of a chain stays at level 8, and a broken chain starts again at 1.
  _currentMergeSoundLevel = isChained ? std::min(_currentMergeSoundLevel + 1, _maxMergeLevelSound) : 1;
  _timeBetweenMerge = 0;
  _lastMergeItemName = newItemName;
  shell::PlayCue("merge_" + std::to_string(_currentMergeSoundLevel));
}

}  // namespace game::board
