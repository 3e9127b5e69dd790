/*
 * Keeps the catalogue of merge groups and answers what an item merges into and which group, level,
 * family or spawners it has. Construction loads the groups, builds the derivation graph from them
 * and then gathers related groups into families. Most questions go from a group name through
 * FindMergeGroup, which may load a group and add it to the list, so a lookup can change the
 * controller. The Find methods report a miss with a null alone, while GetMergeGroup and the
 * methods that rest on it also assert.
 */
#include "game/merge/merge_controller.h"

#include "engine/core/runtime.h"
#include "engine/core/strings.h"
#include "game/board/settings/spawner_settings.h"
#include "game/merge/graf.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"

namespace game::merge {

using board::SpawnerSettings;
namespace Log = shell::Log;

MergeController& MergeController::Instance() {
  return PerRun<MergeController>();
}

// The graph is built from the loaded list, and members are initialised in the order of their
// declaration, so the list has to be declared before the graph.
MergeController::MergeController()
    : _mergeSettings(Assets::LoadAll<MergeSettings>(kItemsFolder)),
      _graf(std::make_unique<merge::Graf>(_mergeSettings)) {
  for (const Ref<MergeSettings>& group : _mergeSettings) {
    if (const Ref<MergeSettings> related = group->GetRelatedMergeSettings()) AddRelation(group, related);
  }
}

// Defined here, where the graph's type is complete, as destroying a unique_ptr to it requires.
MergeController::~MergeController() = default;

// Two sets are never joined, so a group that links across families ends up in both.
void MergeController::AddRelation(Ref<MergeSettings> group, Ref<MergeSettings> related) {
  // The first family that holds either group takes both, and the group is looked for before the
  // related one. With families of a, b and of c, d, linking b to c adds both to the first, and c
  // is then in two families.
  for (const Ref<MergeSettings>& member : {group, related}) {
    for (const auto& family : _relatedMergeSettings) {
      if (family->IsContainsMergeSettings(member)) return family->AddMergeSettings({group, related});
    }
  }
  _relatedMergeSettings.emplace_back(std::make_unique<RelatedMergeSettings>())->AddMergeSettings({group, related});
}

// Asks for the merge result itself, so this answer and that of Merge cannot drift apart.
bool MergeController::IsMergerAvailable(Ref<ItemSettings> itemA, Ref<ItemSettings> itemB) {
  return Merge(itemA, itemB) != nullptr;
}

Ref<ItemSettings> MergeController::Merge(Ref<ItemSettings> itemA, Ref<ItemSettings> itemB) {
  // Only two items with the same settings merge. The result is the item one level up in their
  // group, and a null means that there is no merge.
  if (itemA != itemB) return nullptr;
  if (const Ref<MergeSettings> group = GetMergeGroup(itemA)) return group->GetItemByShiftLevel(itemA, 1);
  Log::Assert("can t merge without a group");
  return nullptr;
}

std::vector<Ref<MergeSettings>> MergeController::GetAvailableMergeSettingsForStickers() const {
  std::vector<Ref<MergeSettings>> groups = _mergeSettings;
  // This filters a copy, so the catalogue keeps its groups.
  std::erase_if(groups, [](const Ref<MergeSettings>& group) { return !group->GetAvailableForStickers(); });
  return groups;
}

// A group that is loaded late joins the list, but neither the graph nor a family.
Ref<MergeSettings> MergeController::FindMergeGroup(std::string_view groupName) {
  // The name is lowered before both the comparison and the load, so Flowers and flowers ask for
  // the same group. The comparison relies on the groups' own names being in lower case.
  const std::string name = AsciiLower(groupName);
  for (const Ref<MergeSettings>& group : _mergeSettings) {
    if (group->GetGroupName() == name) return group;
  }
  // The name is used twice, for the folder and for the asset in it: flowers is loaded from
  // flowers/flowers under the items folder.
  const auto group = Assets::Load<MergeSettings>(fmt::format("{0}/{1}/{1}", kItemsFolder, name));
  // The load may return a group that the list already holds, and the check keeps it from being
  // listed twice.
  if (group && !shell::ListExtensions::Contains(_mergeSettings, group)) _mergeSettings.push_back(group);
  return group;
}

Ref<MergeSettings> MergeController::GetMergeGroup(std::string_view groupName) {
  const Ref<MergeSettings> group = FindMergeGroup(groupName);
  if (!group) Log::Assert("not found merge settings {}", AsciiLower(groupName));
  return group;
}

Ref<MergeSettings> MergeController::GetMergeGroup(Ref<ItemSettings> itemSettings) {
  return GetMergeGroup(itemSettings->GetGroupName());
}

// A miss still returns null after the assert, so the callers below each have a fallback: null, an
// empty list, level 1 or the unchanged item.
Ref<MergeSettings> MergeController::RequireMergeGroup(std::string_view groupName) {
  const Ref<MergeSettings> group = GetMergeGroup(groupName);
  if (!group) Log::Assert("not found merge group {}", groupName);
  return group;
}

bool MergeController::IsOneMergeGroup(Ref<ItemSettings> itemSettingsA, Ref<ItemSettings> itemSettingsB) {
  return GetMergeGroup(itemSettingsA) == GetMergeGroup(itemSettingsB);
}

Ref<RelatedMergeSettings> MergeController::GetRelatedMergeSettings(std::string_view mergeGroupName) const {
  for (const auto& family : _relatedMergeSettings) {
    // The first match wins, so a group that is in two families is answered for by the one created
    // earlier.
    if (family->IsContainsMergeSettings(mergeGroupName)) return *family;
  }
  return nullptr;
}

std::string MergeController::GetFamilyKey(std::string_view mergeGroupName) const {
  const Ref<RelatedMergeSettings> family = GetRelatedMergeSettings(mergeGroupName);
  // A group without a family is its own key, so counting by key works for it too. That key is the
  // name just as it was passed, without lowering.
  return family ? family->GetNameRelatedGroup() : std::string(mergeGroupName);
}

Ref<ItemSettings> MergeController::GetItemSettings(std::string_view nameGroup, std::string_view settingName) {
  const Ref<MergeSettings> group = RequireMergeGroup(nameGroup);
  if (!group) return nullptr;
  const Ref<ItemSettings> item = group->GetItemSettings(settingName);
  if (!item) Log::Assert("not found item setting {}", settingName);
  return item;
}

Ref<ItemSettings> MergeController::FindItemSettings(std::string_view nameGroup, std::string_view settingName) {
  const Ref<MergeSettings> group = FindMergeGroup(nameGroup);
  return group ? group->GetItemSettings(settingName) : nullptr;
}

Ref<ItemSettings> MergeController::FindItemSettings(std::string_view recordText) {
  const std::optional<board::ItemNames> names = ItemSettings::ParseItemData(recordText);
  // Text that does not parse and names that match nothing both give null, without an assert.
  return names ? FindItemSettings(names->groupName, names->settingName) : nullptr;
}

Ref<ItemSettings> MergeController::GetItemSettingsByMergeLevel(std::string_view nameGroup, int level) {
  const Ref<MergeSettings> group = RequireMergeGroup(nameGroup);
  return group ? group->GetItemByLevel(level) : nullptr;
}

Ref<ItemSettings> MergeController::GetItemByShiftLevel(Ref<ItemSettings> itemSettings, int level) {
  const Ref<MergeSettings> group = RequireMergeGroup(itemSettings->GetGroupName());
  const Ref<ItemSettings> shifted = group ? group->GetItemByShiftLevel(itemSettings, level) : nullptr;
  // When the group is missing or has nothing at that shift, the item itself comes back. A caller
  // that must know whether the shift took place has to compare the result with what it passed.
  return shifted ? shifted : itemSettings;
}

ItemSettingsList MergeController::GetHeirsItems(Ref<ItemSettings> itemSettings) {
  const Ref<MergeSettings> group = RequireMergeGroup(itemSettings->GetGroupName());
  return group ? group->GetHeirsItems(itemSettings) : ItemSettingsList();
}

int MergeController::GetMergeLevel(Ref<ItemSettings> itemSettings) {
  const Ref<MergeSettings> group = RequireMergeGroup(itemSettings->GetGroupName());
  return group ? group->GetMergeLevel(itemSettings) : 1;
}

int MergeController::GetMergeLevel(std::string_view groupName, std::string_view itemName) {
  const Ref<MergeSettings> group = RequireMergeGroup(groupName);
  return group ? group->GetMergeLevel(itemName) : 1;
}

bool MergeController::IsMaxMergeLevel(Ref<ItemSettings> itemSettings) {
  const Ref<MergeSettings> group = RequireMergeGroup(itemSettings->GetGroupName());
  // An item without a group counts as being at the top, in keeping with there being nothing to
  // merge it into.
  return !group || group->IsMaxMergeLevel(itemSettings);
}

ItemSettingsList MergeController::SortingItemsSettingsByMergeLevel(ItemSettingsList itemsSettings) {
  // The sort is stable, so items of one level keep their order: levels 2, 1, 2 come out as 1 and
  // then the two 2s as they stood. The list is taken by value, which leaves the caller's own
  // alone.
  std::ranges::stable_sort(itemsSettings, {}, [this](const Ref<ItemSettings>& item) { return GetMergeLevel(item); });
  return itemsSettings;
}

std::vector<Ref<SpawnerSettings>> MergeController::GetSpawners(Ref<ItemSettings> itemSettings) {
  std::vector<Ref<SpawnerSettings>> spawners;
  const Ref<MergeSettings> group = GetMergeGroup(itemSettings);
  if (!group) return spawners;
  for (const Ref<ItemSettings>& source : group->GetSpawnTheseSpawners()) {
    // Sources of another type give a null from the cast and are left out.
    if (const auto spawner = source.As<SpawnerSettings>()) spawners.push_back(spawner);
  }
  return spawners;
}

std::vector<Ref<SpawnerSettings>> MergeController::GetHierarchySpawners(Ref<SpawnerSettings> spawnerSettings) {
  std::vector<Ref<SpawnerSettings>> result;
  // Climbs from the spawner to the first one that spawns its group, and so on upwards, with the
  // given spawner at the head of the result. The check against the result ends a cycle: if a comes
  // from b and b from a, the answer is a, b.
  for (Ref<SpawnerSettings> spawner = spawnerSettings; spawner && !shell::ListExtensions::Contains(result, spawner);) {
    result.push_back(spawner);
    const Ref<MergeSettings> group = GetMergeGroup(spawner);
    if (!group || group->GetSpawnTheseSpawners().empty()) break;
    // Only the first source is followed, so the result is one line of descent and not the whole
    // tree. A source that is no spawner asserts, and the null then ends the loop with what was
    // gathered so far.
    spawner = group->GetSpawnTheseSpawners().front().As<SpawnerSettings>();
    if (!spawner) Log::Assert();
  }
  return result;
}

}  // namespace game::merge
