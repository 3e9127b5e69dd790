#pragma once

#include "game/merge/related_merge_settings.h"

namespace game::board {
class SpawnerSettings;
}

namespace game::merge {

class Graf;

// The catalogue of merge chains: the one authority on what merges into what, and on where an item comes from. Levels
// count from 1. Names are looked up as given, so pass them in lower case; only a group's name may be in any case.
//
// Asking about an item or a group that the catalogue does not know is reported as an assertion, and answered as for a
// chain of one.
class MergeController {
 public:
  // A group is at `kItemsFolder/group/group`, and its items' templates are beside it.
  static constexpr std::string_view kItemsFolder = "Scene/Screens/Game/GameField/Items";

  static MergeController& Instance();
  MergeController();
  ~MergeController();

  // ---- Merging. Only two of the very same item merge, and not the last of a chain.

  bool IsMergerAvailable(Ref<ItemSettings> itemA, Ref<ItemSettings> itemB);
  Ref<ItemSettings> Merge(Ref<ItemSettings> itemA, Ref<ItemSettings> itemB);

  // ---- Groups

  const std::vector<Ref<MergeSettings>>& GetAllMergeSettings() const { return _mergeSettings; }
  std::vector<Ref<MergeSettings>> GetAvailableMergeSettingsForStickers() const;
  Ref<MergeSettings> GetMergeGroup(std::string_view groupName);
  Ref<MergeSettings> GetMergeGroup(Ref<ItemSettings> itemSettings);
  bool IsOneMergeGroup(Ref<ItemSettings> itemSettingsA, Ref<ItemSettings> itemSettingsB);
  // None for a group that stands alone.
  Ref<RelatedMergeSettings> GetRelatedMergeSettings(std::string_view mergeGroupName) const;
  // What orders compare groups by: the name of the group's related set, or else its own.
  std::string GetFamilyKey(std::string_view mergeGroupName) const;

  // ---- Items

  Ref<ItemSettings> GetItemSettings(std::string_view nameGroup, std::string_view settingName);
  // The same without a report, for saved records, which may name what no longer exists.
  Ref<ItemSettings> FindItemSettings(std::string_view nameGroup, std::string_view settingName);
  Ref<ItemSettings> FindItemSettings(std::string_view recordText);
  Ref<ItemSettings> GetItemSettingsByMergeLevel(std::string_view nameGroup, int level);
  // The item itself when the shift leads out of the chain.
  Ref<ItemSettings> GetItemByShiftLevel(Ref<ItemSettings> itemSettings, int level);
  // The entries above the item in its chain.
  ItemSettingsList GetHeirsItems(Ref<ItemSettings> itemSettings);

  int GetMergeLevel(Ref<ItemSettings> itemSettings);
  int GetMergeLevel(std::string_view groupName, std::string_view itemName);
  bool IsMaxMergeLevel(Ref<ItemSettings> itemSettings);
  // Lowest first.
  ItemSettingsList SortingItemsSettingsByMergeLevel(ItemSettingsList itemsSettings);

  // The generators that the item's group names as its source.
  std::vector<Ref<board::SpawnerSettings>> GetSpawners(Ref<ItemSettings> itemSettings);
  // The generator, the first source of its group, the first source of that one's, and so on.
  std::vector<Ref<board::SpawnerSettings>> GetHierarchySpawners(Ref<board::SpawnerSettings> spawnerSettings);

  // ---- Derivation

  const merge::Graf& Graf() const { return *_graf; }
  // The item and all that it derives from, depth first, each once.
  ItemSettingsList GetAllHierarchyItems(std::string_view targetItemName) const;
  // The entry at position -`level` of that list; the item itself when there is none.
  Ref<ItemSettings> GetItemByRevelationShiftThroughLevel(Ref<ItemSettings> itemSettings, int level) const;

  // The through level counts the merges along an item's whole path: a tea cup's includes the table linen that became
  // its trolley. Here are the levels that each group adds, the item's own first, then their sum, then the same levels
  // with the item's own last.
  OrderedMap<std::string, int> BuildHierarchyThroughMergeLevel(std::string_view targetGroupName,
                                                               std::string_view targetItemName);
  int GetThroughMergeLevel(std::string_view groupName, std::string_view itemName);
  int GetThroughMergeLevel(Ref<ItemSettings> itemSettings);
  std::vector<int> GetFormattedThroughMergeLevel(std::string_view groupName, std::string_view itemName);

 private:
  void AddRelation(Ref<MergeSettings> group, Ref<MergeSettings> related);
  Ref<MergeSettings> FindMergeGroup(std::string_view groupName);
  Ref<MergeSettings> RequireMergeGroup(std::string_view groupName);

  std::vector<Ref<MergeSettings>> _mergeSettings;
  std::vector<std::unique_ptr<RelatedMergeSettings>> _relatedMergeSettings;
  std::unique_ptr<merge::Graf> _graf;
};

}  // namespace game::merge
