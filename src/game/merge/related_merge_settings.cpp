/*
 * Keeps a list of merge groups without duplicates and works out what they share: the highest user
 * level and a name key. Both are computed on each call, so they follow the current members.
 */
#include "game/merge/related_merge_settings.h"

#include <limits>
#include "engine/core/strings.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::merge {

void RelatedMergeSettings::AddMergeSettings(const std::vector<Ref<MergeSettings>>& mergeSettings) {
  for (const Ref<MergeSettings>& group : mergeSettings) {
    // The check runs against the growing list, so a group given twice in one call is also added
    // once.
    if (!IsContainsMergeSettings(group)) _mergeSettings.push_back(group);
  }
}

bool RelatedMergeSettings::IsContainsMergeSettings(Ref<MergeSettings> mergeSettings) const {
  return shell::ListExtensions::Contains(_mergeSettings, mergeSettings);
}

bool RelatedMergeSettings::IsContainsMergeSettings(std::string_view mergeGroupName) const {
  return std::ranges::any_of(_mergeSettings,
                             [&](const Ref<MergeSettings>& group) { return group->GetGroupName() == mergeGroupName; });
}

int RelatedMergeSettings::GetMaxUserLevelAfterWhichTwoTasksAvailable() const {
  // With no members, this smallest int is what the caller gets.
  int level = std::numeric_limits<int>::min();
  for (const Ref<MergeSettings>& group : _mergeSettings) {
    level = std::max(level, group->GetUserLevelAfterWhichTwoTasksAvailable());
  }
  return level;
}

std::string RelatedMergeSettings::GetNameRelatedGroup() const {
  std::vector<std::string> names;
  for (const Ref<MergeSettings>& group : _mergeSettings) names.push_back(group->GetGroupName());
  // Sorting makes the key independent of the order of adding: b, then a, still gives "a,b".
  std::ranges::stable_sort(names);
  return Join(names, ",");
}

}  // namespace game::merge
