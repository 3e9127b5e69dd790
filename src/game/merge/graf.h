#pragma once

#include <map>
#include "game/merge/merge_settings.h"

namespace game::merge {

class Node;

// One end of a link between two items: what kind of link it is, and who is at the other end.
class Edge {
 public:
  // To the next level of the same chain.
  static constexpr std::string_view kNextItem = "next_item";
  // Doubles every link that counts towards the through level, and joins a recipe's inputs to its outputs.
  static constexpr std::string_view kMergeLevel = "merge_level";
  // From a chip to what it turns into, from a generator to what it spawns, from a factory to what it makes.
  static constexpr std::string_view kTransition = "transition";
  static constexpr std::string_view kSpawn = "spawn";
  static constexpr std::string_view kFactory = "factory";

  // `nameEdge` is one of the constants above.
  Edge(std::string_view nameEdge, Ref<const Node> node) : _nameEdge(nameEdge), _node(node) {}

  std::string_view GetNameEdge() const { return _nameEdge; }
  Ref<const Node> GetNode() const { return _node; }

 private:
  std::string_view _nameEdge;
  Ref<const Node> _node;
};

// An item in the graph: its parents are where it can come from, its children what it can become. Both are listed in
// the order in which the links were made, which the walks depend on.
class Node : public Object {
 public:
  explicit Node(Ref<ItemSettings> itemSettings) : _name(itemSettings->GetItemName()), _itemSettings(itemSettings) {}

  const std::string& GetName() const { return _name; }
  Ref<ItemSettings> GetItemSettings() const { return _itemSettings; }

  const std::vector<Edge>& GetChild() const { return _child; }
  // Without kinds, both give every parent.
  std::vector<Edge> GetParents(const std::vector<std::string_view>& kinds = {}) const;
  std::vector<Edge> GetParentsExcept(const std::vector<std::string_view>& kinds) const;
  bool IsHaveParentByEdgeName(std::string_view kind) const;

  void AddParent(Edge edge) { _parents.push_back(edge); }
  void AddChild(Edge edge) { _child.push_back(edge); }

 private:
  friend class Graf;

  std::string _name;
  std::vector<Edge> _parents;
  std::vector<Edge> _child;
  Ref<ItemSettings> _itemSettings;
};

// How every item of the catalogue derives from the others. Items are known by item name here, so settings that share a
// template share the first one's node.
class Graf {
 public:
  explicit Graf(const std::vector<Ref<MergeSettings>>& mergeSettings);
  Graf(const Graf&) = delete;
  Graf& operator=(const Graf&) = delete;

  Ref<const Node> GetNodeByItemName(std::string_view itemName) const;

  // Calls `visit` with each source of the node, everything it can be made from over any link but the through level:
  // depth first along its parents in the order of linking, each with the link over which the walk first reaches it.
  // Stops at the first call that returns true, and says whether one did.
  bool AnySource(const Node& node, FunctionView<bool(const Edge&)> visit) const;

 private:
  bool WalkSources(const Node& node, size_t firstSeen, FunctionView<bool(const Edge&)> visit) const;
  void LinkProducts(Ref<ItemSettings> item);
  void LinkRecipes(Ref<ItemSettings> factory);
  void LinkLevels(Ref<ItemSettings> parent, Ref<ItemSettings> child, std::string_view kind);
  void Link(Ref<ItemSettings> parent, Ref<ItemSettings> child, std::string_view kind);

  std::map<std::string, Node, std::less<>> _nodes;
  // The nodes that the walks under way have reached, each walk after those that it runs inside. The tutorial searches
  // the graph while nothing happens on the board, so the list is made as long as the graph once, and a walk costs no
  // allocation.
  mutable std::vector<Ref<const Node>> _seen;
};

}  // namespace game::merge
