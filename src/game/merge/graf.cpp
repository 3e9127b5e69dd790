/*
 * Builds a graph of which item comes from which, and walks it from an item back to its sources.
 * The constructor makes all the nodes before the first link, because a link is dropped when either
 * end has no node. Each link is stored at both ends, as a child of one and a parent of the other.
 * Walks go depth first over the parents and share one list of reached nodes.
 */
#include "game/merge/graf.h"

#include "game/board/settings/chip_settings.h"
#include "game/board/settings/factory_settings.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::merge {

using board::TypeItem;
using shell::ListExtensions::Contains;

std::vector<Edge> Node::GetParents(const std::vector<std::string_view>& kinds) const {
  std::vector<Edge> edges = _parents;
  if (!kinds.empty()) std::erase_if(edges, [&](const Edge& edge) { return !Contains(kinds, edge.GetNameEdge()); });
  return edges;
}

std::vector<Edge> Node::GetParentsExcept(const std::vector<std::string_view>& kinds) const {
  std::vector<Edge> edges = _parents;
  std::erase_if(edges, [&](const Edge& edge) { return Contains(kinds, edge.GetNameEdge()); });
  return edges;
}

bool Node::IsHaveParentByEdgeName(std::string_view kind) const {
  return std::ranges::find(_parents, kind, &Edge::GetNameEdge) != _parents.end();
}

Graf::Graf(const std::vector<Ref<MergeSettings>>& mergeSettings) {
  for (const Ref<MergeSettings>& group : mergeSettings) {
    // Edges refer to the nodes directly, which works because a std::map keeps its elements in
    // place as it grows. A later item with a known name adds no node, but its links still go to
    // the existing one.
    for (const Ref<ItemSettings>& item : group->GetAllItemSettings()) _nodes.try_emplace(item->GetItemName(), item);
  }
  for (const Ref<MergeSettings>& group : mergeSettings) {
    const ItemSettingsList& chain = group->GetAllItemSettings();
    for (size_t i = 0; i < chain.size(); ++i) {
      if (i + 1 < chain.size()) LinkLevels(chain[i], chain[i + 1], Edge::kNextItem);
      LinkProducts(chain[i]);
    }
  }
  _seen.reserve(_nodes.size());
}

Ref<const Node> Graf::GetNodeByItemName(std::string_view itemName) const {
  const auto found = _nodes.find(itemName);
  return found == _nodes.end() ? nullptr : &found->second;
}

bool Graf::AnySource(const Node& node, FunctionView<bool(const Edge&)> visit) const {
  // A visitor may start another walk on the same graph. If the outer walk has reached 5 nodes, the
  // inner one starts at 5, looks only at what it adds itself, and cuts the list back to 5 when it
  // ends.
  const size_t firstSeen = _seen.size();
  // Also when `visit` throws: a walk that leaves its nodes behind would make the list grow.
  struct Forget {
    std::vector<Ref<const Node>>& seen;
    size_t size;
    ~Forget() { seen.erase(seen.begin() + static_cast<long>(size), seen.end()); }
  } forget{_seen, firstSeen};
  return WalkSources(node, firstSeen, visit);
}

bool Graf::WalkSources(const Node& node, size_t firstSeen, FunctionView<bool(const Edge&)> visit) const {
  // The starting node is marked as well, so a cycle that leads back to it is neither visited nor
  // followed.
  _seen.push_back(node);
  for (const Edge& edge : node._parents) {
    if (edge.GetNameEdge() == Edge::kMergeLevel ||
        std::find(_seen.begin() + static_cast<long>(firstSeen), _seen.end(), edge.GetNode()) != _seen.end())
      continue;
    // The source is offered before its own sources are walked, and a true from any depth ends the
    // whole walk.
    if (visit(edge) || WalkSources(*edge.GetNode(), firstSeen, visit)) return true;
  }
  return false;
}

void Graf::LinkProducts(Ref<ItemSettings> item) {
  if (const auto chip = item.As<board::ChipSettings>(); chip && chip->GetItemToTransition()) {
    LinkLevels(item, chip->GetItemToTransition(), Edge::kTransition);
  }
  const auto source = item.As<board::SpawningItemSettings>();
  if (!source) return;
  for (const Ref<ItemSettings>& product : source->GetSpawnedItemsSettings()) {
    if (item->GetTypeItem() == TypeItem::Factory && item.Is<board::FactorySettings>()) {
      // Unlike transitions and spawns, this link gets no through-level double; for a factory those
      // run from recipe inputs to outputs instead.
      Link(item, product, Edge::kFactory);
      LinkRecipes(item);
    } else if (item->GetTypeItem() == TypeItem::Spawner) {
      LinkLevels(item, product, Edge::kSpawn);
    }
  }
}

void Graf::LinkRecipes(Ref<ItemSettings> factory) {
  for (const board::RecipeSettings& recipe : factory.As<board::FactorySettings>()->GetRecipes()) {
    for (const Ref<ItemSettings>& input : recipe.inputItems) {
      for (const Ref<ItemSettings>& output : recipe.outputItems) Link(input, output, Edge::kMergeLevel);
    }
  }
}

void Graf::LinkLevels(Ref<ItemSettings> parent, Ref<ItemSettings> child, std::string_view kind) {
  Link(parent, child, kind);
  Link(parent, child, Edge::kMergeLevel);
}

void Graf::Link(Ref<ItemSettings> parent, Ref<ItemSettings> child, std::string_view kind) {
  const auto from = _nodes.find(parent->GetItemName());
  const auto to = _nodes.find(child->GetItemName());
  // An item outside the groups given to the constructor gets no link, and no node is made for it.
  if (from == _nodes.end() || to == _nodes.end()) return;
  from->second.AddChild({kind, to->second});
  to->second.AddParent({kind, from->second});
}

}  // namespace game::merge
