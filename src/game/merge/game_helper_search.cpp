/*
 * Finds out how a container can supply an item, or something from which the item derives. A search
 * looks up the item's node in the derivation graph and tests the item itself. After that the graph
 * walks the sources, and each edge is held against a table of steps until one fits. The answer
 * pairs the action with the item to act on.
 */
#include "game/merge/game_helper_search.h"

#include "game/merge/graf.h"
#include "game/merge/merge_controller.h"

namespace game::merge::GameHelper {

namespace {

using board::IContainerItems;

// A step that a container may be able to take over an edge of one kind.
struct Step {
  // Serves twice: the filter is asked about it, and it becomes the answer's action name.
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

const Graf& Derivation() {
  return MergeController::Instance().Graf();
}

Ref<const Node> NodeOf(Ref<ItemSettings> item) {
  return Derivation().GetNodeByItemName(item->GetItemName());
}

SearchData Answer(const char* action, Ref<ItemSettings> item) {
  SearchData answer;
  answer.ActionName = action;
  answer.ItemsSettings.push_back(item);
  return answer;
}

}  // namespace

std::optional<SearchData> SearchItemInContainer(const IContainerItems& containerItems,
                                                Ref<ItemSettings> foundItemSettings, SearchFilter searchFilter) {
  const Ref<const Node> node = NodeOf(foundItemSettings);
  if (!node) return std::nullopt;
  // The item itself is tested before the walk starts, so one that is ready wins over every step.
  if (searchFilter.Allows(SearchData::trget_item_was_found) &&
      containerItems.IsHaveAvailableItem(node->GetItemSettings())) {
    return Answer(SearchData::trget_item_was_found, node->GetItemSettings());
  }
  std::optional<SearchData> answer;
  Derivation().AnySource(*node, [&](const Edge& edge) {
    const Ref<ItemSettings> source = edge.GetNode()->GetItemSettings();
    for (const Step& step : kSteps) {
      // A next-level edge matches two rows, and merge is tried only when the first is barred or
      // fails. A factory edge matches none, but the walk still goes on through it to the sources
      // beyond.
      if (step.edgeKind != edge.GetNameEdge() || !searchFilter.Allows(step.action)) continue;
      if (step.isPossible(containerItems, source)) {
        answer = Answer(step.action, source);
        return true;
      }
    }
    return false;
  });
  return answer;
}

bool CheckNeedItemForCreateItem(Ref<ItemSettings> itemSettings, Ref<ItemSettings> createItem) {
  if (itemSettings == createItem) return true;
  const Ref<const Node> node = NodeOf(createItem);
  // No container is asked here: the walk stops at the first source with these settings, over
  // whichever link it is reached. Without a node for the created item, only the equality above can
  // hold.
  return node && Derivation().AnySource(
                     *node, [&](const Edge& edge) { return edge.GetNode()->GetItemSettings() == itemSettings; });
}

}  // namespace game::merge::GameHelper
