#pragma once

#include "game/orders/data/configuration_task_settings.h"

namespace game::orders {

class TaskData;

// The deck from which generated orders get their difficulty. Each difficulty of the location is in it as often as its
// weight says, spread out so that equal ones do not bunch. It is refilled only when it runs out, so cards of the
// previous location are dealt first.
class DifficultyPool {
 public:
  // The front card is dealt next. They are saved with the main board.
  const std::vector<int>& Cards() const { return _probabilityPoolDifficultyTask; }
  void SetCards(std::vector<int> cards) { _probabilityPoolDifficultyTask = std::move(cards); }

  // The front card, which stays in the deck. While a hard order is open, hard cards are thrown away. None when the
  // location has no card that could be given.
  std::optional<int> GetDifficultyTask(bool isHardTaskOpen);
  void RemoveDifficultyTaskSettings(int difficulty);
  // A profile's first deck is not shuffled, so that every game opens alike.
  void BuildProbabilityPoolTaskSettings(const std::vector<DifficultyTaskSettings>& entries);

  // Moves the copies of each value, the rarest first, to evenly spaced places.
  static void AutoEvenSpreadPass(std::vector<int>& list);
  // Breaks up longer runs, as far as a limited number of swaps can.
  static void AntiStreakPass(std::vector<int>& list, int maxSameInRow);

 private:
  std::vector<int> _probabilityPoolDifficultyTask;
};

// The difficulty of a ready-made order: the lowest that it fits, or else the one whose stars are nearest.
int CalculateDifficultyTask(const TaskData& taskData, std::vector<DifficultyTaskSettings> entries);
// How far the stars lie outside the entry's range for a whole order.
int GetDistanceToDifficultyTaskRange(int countStar, const DifficultyTaskSettings& entry);

}  // namespace game::orders
