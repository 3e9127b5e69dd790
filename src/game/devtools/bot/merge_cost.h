#pragma once

#include <vector>

// What it takes to make items of one chain, given as their levels.
namespace game::devtools {

// How much must still be produced, where an item of level L is worth 2 to the power of L. A higher item is of no use
// for a lower one.
double GetRemainingMergeCost(std::vector<int> requiredLevels, std::vector<int> availableLevels);

// Whether one available item of that level can go without raising the cost.
bool CanRemoveSurplus(const std::vector<int>& required, const std::vector<int>& available, int removedLevel);

}  // namespace game::devtools
