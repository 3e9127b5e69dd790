/*
 * Prices what a merge chain still lacks, and judges by that price whether an item can go. Exact
 * levels are paired off first, then lower items count towards what is missing. CanRemoveSurplus
 * compares the price with and without the item.
 */
#include "game/devtools/bot/merge_cost.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/devtools/bot/task_progress.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::devtools {
namespace {

using shell::ListExtensions::TryRemove;

double Worth(int level) {
  return std::ldexp(1.0, std::max(0, level));
}

}  // namespace

double GetRemainingMergeCost(std::vector<int> requiredLevels, std::vector<int> availableLevels) {
  std::ranges::sort(requiredLevels);
  std::ranges::sort(availableLevels, std::greater());
  std::vector<int> missing;
  // Exact matches go first, so that a required item is not spent as a part of a higher one.
  for (const int level : requiredLevels) {
    if (!TryRemove(availableLevels, level)) missing.push_back(level);
  }

  double total = 0;
  for (const int level : missing) {
    double cost = Worth(level);
    // Loops over a copy because TryRemove shrinks the list. Level 3 with 2, 1 and 1 at hand: 8 - 4
    // - 2 - 2 = 0.
    for (const int part : std::vector(availableLevels)) {
      if (part >= level || Worth(part) > cost) continue;
      cost -= Worth(part);
      TryRemove(availableLevels, part);
    }
    total += cost;
  }
  return total;
}

bool CanRemoveSurplus(const std::vector<int>& required, const std::vector<int>& available, int removedLevel) {
  std::vector<int> rest = available;
  return TryRemove(rest, removedLevel) &&
         GetRemainingMergeCost(required, rest) <= GetRemainingMergeCost(required, available) + TaskProgress::kLeastGain;
}

}  // namespace game::devtools
