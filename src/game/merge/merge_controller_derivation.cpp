/*
 * Walks the derivation graph from an item back to what it comes from, and counts merges on the
 * way. Listing an ancestry follows every parent edge, while counting follows one merge-level
 * parent at a time. BuildHierarchyThroughMergeLevel gathers the counts by group; the other
 * through-level calls reorder or add up its result. An item name that the graph does not know
 * gives an empty list and a sum of 0.
 */
#include "game/merge/merge_controller.h"

#include <numeric>
#include "game/merge/graf.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"

namespace game::merge {

namespace {

using shell::ListExtensions::Contains;

// Lists a node before its parents. Stopping at an item already listed keeps a shared source single
// and ends the recursion if the graph loops back.
void CollectAncestry(const Node& node, ItemSettingsList& result) {
  if (Contains(result, node.GetItemSettings())) return;
  result.push_back(node.GetItemSettings());
  for (const Edge& edge : node.GetParents()) CollectAncestry(*edge.GetNode(), result);
}

Ref<const Node> FirstLevelParent(const Node& node) {
  const std::vector<Edge> parents = node.GetParents({Edge::kMergeLevel});
  return parents.empty() ? nullptr : parents.front().GetNode();
}

}  // namespace

ItemSettingsList MergeController::GetAllHierarchyItems(std::string_view targetItemName) const {
  ItemSettingsList result;
  if (const Ref<const Node> node = _graf->GetNodeByItemName(targetItemName)) CollectAncestry(*node, result);
  return result;
}

Ref<ItemSettings> MergeController::GetItemByRevelationShiftThroughLevel(Ref<ItemSettings> itemSettings,
                                                                        int level) const {
  const ItemSettingsList ancestry = GetAllHierarchyItems(itemSettings->GetItemName());
  // With three entries, 0 gives the item itself and -2 the last entry; -3 is reported and gives
  // the item back.
  if (level <= 0 && -level < std::ssize(ancestry)) return ancestry[static_cast<size_t>(-level)];
  shell::Log::MessageBox(level > 0 ? "the shift is positive" : "too much shift");
  return itemSettings;
}

OrderedMap<std::string, int> MergeController::BuildHierarchyThroughMergeLevel(std::string_view targetGroupName,
                                                                              std::string_view targetItemName) {
  const Ref<MergeSettings> targetGroup = GetMergeGroup(targetGroupName);
  OrderedMap<std::string, int> levels;
  std::vector<Ref<const Node>> passed;
  // The nodes passed are remembered so that a loop of merge-level edges ends the walk.
  for (auto node = _graf->GetNodeByItemName(targetItemName); node && !Contains(passed, node);
       node = FirstLevelParent(*node)) {
    passed.push_back(node);
    const Ref<MergeSettings> group = GetMergeGroup(node->GetItemSettings());
    // A generator is not used up by what it gives, and a transition is not a merge.
    const bool isLastingSource = group && group->IsAllItemSpawning() && group != targetGroup;
    // A skipped node adds no level, but the walk still goes on to its parent.
    if (isLastingSource || node->IsHaveParentByEdgeName(Edge::kTransition)) continue;
    ++levels[node->GetItemSettings()->GetGroupName()];
  }
  return levels;
}

int MergeController::GetThroughMergeLevel(std::string_view groupName, std::string_view itemName) {
  const std::vector<int> levels = GetFormattedThroughMergeLevel(groupName, itemName);
  return std::accumulate(levels.begin(), levels.end(), 0);
}

int MergeController::GetThroughMergeLevel(Ref<ItemSettings> itemSettings) {
  return GetThroughMergeLevel(itemSettings->GetGroupName(), itemSettings->GetItemName());
}

std::vector<int> MergeController::GetFormattedThroughMergeLevel(std::string_view groupName, std::string_view itemName) {
  std::vector<int> levels;
  for (const auto& [group, count] : BuildHierarchyThroughMergeLevel(groupName, itemName)) {
    // Inserting in front reverses the order: counts met as 3, then 2 come out as 2, 3.
    levels.insert(levels.begin(), count);
  }
  return levels;
}

}  // namespace game::merge
