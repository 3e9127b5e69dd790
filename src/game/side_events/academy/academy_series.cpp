/*
 * Makes the academy's series by appending one order at a time. For each place it takes the limits
 * of the difficulty due, builds the sets of items that fit them, sorts these by how much the
 * series has used their chains, and appends the first acceptable one. Since each choice depends on
 * the orders already made, the steps cannot be reordered or run apart. The result may be shorter
 * than fifteen, or empty, when the pool or the configuration does not suffice.
 */
#include "game/side_events/academy/academy_series.h"

#include <algorithm>
#include <array>

#include "game/merge/game_helper_orders.h"
#include "game/orders/data/tasks_settings.h"
#include "game/shell/log.h"

namespace game::side_events {
namespace {

namespace GameHelper = merge::GameHelper;

// Three rounds of the five difficulties below.
constexpr size_t kCountTasks = 15;
// Repeated until the series is full.
constexpr std::array kDifficulties = {0, 1, 0, 1, 2};

// The sets of items that fit the difficulty, those first whose chains the series has asked for least.
std::vector<merge::ChainItems> BuildCandidates(const orders::TaskList& tasks, board::ItemSettingsList pool,
                                               const orders::DifficultyTaskSettings& limits) {
  pool = GameHelper::FilterItemsSettingsByMinCost(std::move(pool), limits.minCostItem);
  pool = GameHelper::FilterItemsSettingsByMaxCost(std::move(pool), limits.maxCostItem);
  std::vector<std::pair<int, merge::ChainItems>> weighed;
  for (merge::ChainItems& chain :
       GameHelper::BuildChainItems(GameHelper::GroupByMergeGroup(pool), limits.minCountStar, limits.maxCountStar,
                                   orders::TasksSettings::MaxCountItemInTaskTask)) {
    const int weight = GameHelper::GetWeightChainItems(tasks, chain);
    weighed.emplace_back(weight, std::move(chain));
  }
  // Stable, so that sets of equal weight keep the order in which they were built.
  std::ranges::stable_sort(weighed, {}, [](const auto& each) { return each.first; });

  std::vector<merge::ChainItems> candidates;
  candidates.reserve(weighed.size());
  for (auto& [weight, chain] : weighed) candidates.push_back(std::move(chain));
  return candidates;
}

// Turns down an order that repeats an earlier one, or that asks for an item the series already has
// too often.
bool CheckTaskDataAvailable(const orders::TaskList& tasks, const orders::TaskData& task) {
  return !GameHelper::CheckTaskDuplication(tasks, task) && !GameHelper::CheckTaskLotOfRepetitionsItem(tasks, task);
}

// Appends at most one order. When repeats are allowed, the first candidate, the one of least
// weight, is taken unchecked.
void TryAppendTask(orders::TaskList& tasks, const board::ItemSettingsList& pool,
                   const orders::DifficultyTaskSettings& limits, bool allowRepeats) {
  // Built afresh for each order, because the weights change with every order appended.
  const std::vector<merge::ChainItems> candidates = BuildCandidates(tasks, pool, limits);
  if (candidates.empty()) return shell::Log::Assert("difficulty {}", limits.difficulty);
  for (const merge::ChainItems& candidate : candidates) {
    const auto task = std::make_shared<orders::TaskData>();
    task->SetTypeTasks(orders::TypeTask::Academy);
    task->SetDifficulty(limits.difficulty);
    task->AddSubTasks(candidate.items);
    if (allowRepeats || CheckTaskDataAvailable(tasks, *task)) return tasks.push_back(task);
  }
  shell::Log::Assert("difficulty {}", limits.difficulty);
}

}  // namespace

orders::TaskList AcademySeries::Generate(int locationId, const board::ItemSettingsList& pool) {
  const auto configuration = orders::TasksSettings::Instance().GetConfigurationTaskSetting(locationId);
  if (!configuration) {
    shell::Log::Assert("[Academy] No orders are configured for location {}", locationId);
    return {};
  }
  return Generate(*configuration, pool);
}

orders::TaskList AcademySeries::Generate(const orders::ConfigurationTaskSettings& configuration,
                                         const board::ItemSettingsList& pool) {
  if (pool.empty()) {
    shell::Log::Assert("[Academy] Nothing to ask for in location {}", configuration.GetLocationId());
    return {};
  }

  // The second pass fills up a series that the first could not complete without repeating itself.
  orders::TaskList tasks;
  for (const bool allowRepeats : {false, true}) {
    // A place that fails in the first pass is skipped and the later orders move up. If that pass
    // made 13, the second appends two at the end, of difficulties 0 and 1, and stops at 15.
    for (size_t i = 0; i < kCountTasks && tasks.size() < kCountTasks; ++i) {
      // A difficulty that the location lacks has been reported, and yields nothing.
      const auto limits = configuration.GetDifficultyTask(kDifficulties[i % kDifficulties.size()]);
      if (limits) TryAppendTask(tasks, pool, *limits, allowRepeats);
    }
  }
  return tasks;
}

}  // namespace game::side_events
