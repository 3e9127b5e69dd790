#include "game/merge/game_helper_search.h"

#include "game/merge/graf.h"
#include "game/merge/merge_controller.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::merge::GameHelper {

namespace {

using board::IContainerItems;
using shell::ListExtensions::Contains;

// A step that a container may be able to take over an edge of one kind.
struct Step {
  const char* action;
  std::string_view edgeKind;
  bool (*isPossible)(const IContainerItems& container, Ref<ItemSettings> source);
};

// In the order of preference.
constexpr Step kSteps[] = {
    {SearchData::parent_was_found, Edge::kNextItem,
     [](const IContainerItems& in, Ref<ItemSettings> source) { return in.GetCountItems(source) > 0; }},
    {SearchData::merge, Edge::kNextItem,
     [](const IContainerItems& in, Ref<ItemSettings> source) { return in.IsHaveAvailableMergePair(source); }},
    {SearchData::transition, Edge::kTransition,
     [](const IContainerItems& in, Ref<ItemSettings> source) { return in.IsHaveAvailableTransitionItem(source); }},
    {SearchData::spawn, Edge::kSpawn,
     [](const IContainerItems& in, Ref<ItemSettings> source) { return in.IsHaveAvailableSpawnerForSpawn(source); }},
};

void CollectSources(const Node& node, std::vector<Ref<const Node>>& visitedNodes, std::vector<Edge>& sources) {
  visitedNodes.push_back(node);
  for (const Edge& edge : node.GetParentsExcept({Edge::kMergeLevel})) {
    if (Contains(visitedNodes, edge.GetNode())) continue;
    sources.push_back(edge);
    CollectSources(*edge.GetNode(), visitedNodes, sources);
  }
}

// For each source of the item, depth first, the edge over which it is first reached.
std::vector<Edge> SourcesOf(const Node& node) {
  std::vector<Ref<const Node>> visitedNodes;
  std::vector<Edge> sources;
  CollectSources(node, visitedNodes, sources);
  return sources;
}

Ref<const Node> NodeOf(Ref<ItemSettings> item) {
  return MergeController::Instance().Graf().GetNodeByItemName(item->GetItemName());
}

SearchData Answer(const char* action, Ref<ItemSettings> item) {
  SearchData answer;
  answer.ActionName = action;
  answer.ItemsSettings.push_back(item);
  return answer;
}

}  // namespace

std::optional<SearchData> SearchItemInContainer(const IContainerItems& containerItems,
                                                Ref<ItemSettings> foundItemSettings,
                                                const std::vector<std::string>& searchFilter) {
  const Ref<const Node> node = NodeOf(foundItemSettings);
  if (!node) return std::nullopt;
  if (Contains(searchFilter, SearchData::trget_item_was_found) &&
      containerItems.IsHaveAvailableItem(node->GetItemSettings())) {
    return Answer(SearchData::trget_item_was_found, node->GetItemSettings());
  }
  for (const Edge& edge : SourcesOf(*node)) {
    const Ref<ItemSettings> source = edge.GetNode()->GetItemSettings();
    for (const Step& step : kSteps) {
      if (step.edgeKind != edge.GetNameEdge() || !Contains(searchFilter, step.action)) continue;
      if (step.isPossible(containerItems, source)) return Answer(step.action, source);
    }
  }
  return std::nullopt;
}

bool CheckNeedItemForCreateItem(Ref<ItemSettings> itemSettings, Ref<ItemSettings> createItem) {
  if (itemSettings == createItem) return true;
  const Ref<const Node> node = NodeOf(createItem);
  return node && std::ranges::any_of(SourcesOf(*node), [&](const Edge& edge) {
           return edge.GetNode()->GetItemSettings() == itemSettings;
         });
}

}  // namespace game::merge::GameHelper
