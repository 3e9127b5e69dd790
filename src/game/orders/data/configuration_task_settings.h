#pragma once

#include "game/board/settings/item_settings.h"

namespace game::orders {

// A row of an order's reward table. One without an item is the chance of no reward.
struct TaskReward {
  static void Describe(Fields<TaskReward>& fields);

  Ref<board::ItemSettings> ItemSettings;
  int Probability = 0;
};

// What the orders of one difficulty may ask for, in stars, how often they come, and what they may give.
struct DifficultyTaskSettings {
  static void Describe(Fields<DifficultyTaskSettings>& fields);

  DifficultyTaskSettings Clone() const { return *this; }
  bool IsItemCostInRange(int cost) const { return cost >= minCostItem && cost <= maxCostItem; }

  int difficulty = 0;
  // Of one item.
  int minCostItem = 0;
  int maxCostItem = 0;
  // Of the whole order.
  int minCountStar = 0;
  int maxCountStar = 0;
  int countInPool = 100;
  std::vector<TaskReward> rewards;
};

// The orders of one location.
class ConfigurationTaskSettings : public Settings {
 public:
  static void Describe(Fields<ConfigurationTaskSettings>& fields);

  int GetLocationId() const { return _locationId; }
  // No new orders come while the player holds this many stars, so no object of the location may cost more.
  int GetMaxCountCollectedStar() const { return _maxCountCollectedStar; }
  // Scales the star targets of the daily tasks.
  float GetDailyTaskCoefficient() const;

  const std::vector<DifficultyTaskSettings>& GetDifficultyTasks() const { return _difficultyTasks; }
  // None, after a report, for a difficulty that the location does not have.
  std::optional<DifficultyTaskSettings> GetDifficultyTask(int difficulty) const;

 private:
  int _locationId = 0;
  int _maxCountCollectedStar = 0;
  float _dailyTaskCoefficient = 1;
  std::vector<DifficultyTaskSettings> _difficultyTasks;
};

}  // namespace game::orders
