/*
 * Spells merge groups as JSON text and registers them as asset files, so that the game loads them
 * like its own. `ChipOf`, `SpawnerOf` and `FactoryOf` each make a `TestItem` with the members
 * peculiar to its kind, and `AddGroup` adds the members common to all and wraps the items in a
 * group. Text is pasted in without escaping, so names must not contain quotes or backslashes.
 */
#pragma once

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "game/merge/merge_controller.h"

// Small merge groups written in a test. They join the real ones, so add them before the catalogue is first asked. An
// item is spelt "group/name" throughout.
namespace support {

// The quotes are part of the result, so it can stand directly as a JSON value.
inline std::string ItemPath(std::string_view item) {
  return fmt::format("\"{}/{}\"", game::merge::MergeController::kItemsFolder, item);
}

// No items give "[]", which is still a valid JSON array.
inline std::string ItemPaths(const std::vector<std::string>& items) {
  std::vector<std::string> paths;
  for (const std::string& item : items) paths.push_back(ItemPath(item));
  return "[" + engine::Join(paths, ",") + "]";
}

// The kind also forms the settings type: "Chip" becomes "ChipSettings". The fields must hold at
// least one member, because `AddGroup` puts a comma before them.
struct TestItem {
  std::string kind;
  std::string name;
  // The kind's own, as JSON members.
  std::string fields;
};

inline TestItem ChipOf(std::string name, int stars = 1, std::string_view turnsInto = {}) {
  std::string fields = fmt::format(R"("_countStar": {})", stars);
  // Without a target the member is left out altogether, not written as an empty path.
  if (!turnsInto.empty()) fields += R"(, "_itemToTransition": )" + ItemPath(turnsInto);
  return {"Chip", std::move(name), fields};
}

inline TestItem SpawnerOf(std::string name, const std::vector<std::string>& products = {}) {
  std::vector<std::string> rows;
  for (const std::string& item : products) {
    // All products get the same probability. The doubled braces are how fmt writes a single one.
    rows.push_back(fmt::format(R"({{"ItemSettings": {}, "Probability": 1}})", ItemPath(item)));
  }
  return {"Spawner", std::move(name), fmt::format(R"("_spawnedItems": [{}])", engine::Join(rows, ","))};
}

struct TestRecipe {
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;
};

inline TestItem FactoryOf(std::string name, const std::vector<TestRecipe>& recipes) {
  std::vector<std::string> rows;
  for (const TestRecipe& recipe : recipes) {
    // Every recipe gets the same time, so a test varies only what goes in and what comes out.
    rows.push_back(fmt::format(R"({{"timeToComplete": 10, "inputItems": {}, "outputItems": {}}})",
                               ItemPaths(recipe.inputs), ItemPaths(recipe.outputs)));
  }
  return {"Factory", std::move(name),
          fmt::format(R"("coefficientTime": 0.5, "_recipes": [{}])", engine::Join(rows, ","))};
}

// `fields` are further JSON members of the group.
inline void AddGroup(const std::string& group, const std::vector<TestItem>& items, const std::string& fields = {}) {
  std::vector<std::string> entries;
  for (const TestItem& item : items) {
    // The item's name serves as object name, setting name and item name alike, so lookups by any
    // of them agree.
    entries.push_back(fmt::format(R"({{"$type": "{0}Settings", "$name": "{1}", "_typeItem": "{0}", "_groupName": "{2}",
                                      "_settingName": "{1}", "_itemName": "{1}", {3}}})",
                                  item.kind, item.name, group, item.fields));
  }
  // Folder and file are in lower case while the group name inside keeps its spelling: "Abc" is
  // stored under "abc/abc.json". The last comma is written only when further fields follow.
  engine::Assets::AddFile(
      fmt::format("{0}/{1}/{1}.json", game::merge::MergeController::kItemsFolder, engine::AsciiLower(group)),
      fmt::format(R"({{"$type": "MergeSettings", "_groupName": "{}", "_itemSettings": [{}]{}{}}})", group,
                  engine::Join(entries, ","), fields.empty() ? "" : ",", fields));
}

// Made to be passed as the `fields` of `AddGroup`. The name is doubled because a group's file is
// called like its folder.
inline std::string RelatedTo(const std::string& group) {
  return R"("_relatedMergeSettings": )" + ItemPath(group + "/" + group);
}

// Also for the items of the real catalogue.
template <class T = game::board::ItemSettings>
engine::Ref<T> ItemOf(std::string_view item) {
  return engine::Assets::Load<T>(fmt::format("{}/{}", game::merge::MergeController::kItemsFolder, item));
}

// "a1 a2 b1", for comparing lists.
template <class T>
std::string NamesOf(const std::vector<engine::Ref<T>>& items) {
  std::vector<std::string> names;
  // Order and repeats are kept, so a comparison notices both.
  for (const engine::Ref<T>& item : items) names.push_back(item->GetItemName());
  return engine::Join(names, " ");
}

}  // namespace support
