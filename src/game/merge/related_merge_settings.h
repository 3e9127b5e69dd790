#pragma once

#include "game/merge/merge_settings.h"

namespace game::merge {

// A family of merge groups that orders count as one, so that they do not all lean on the same generator.
class RelatedMergeSettings : public Object {
 public:
  // Groups that are members already are skipped.
  void AddMergeSettings(const std::vector<Ref<MergeSettings>>& mergeSettings);
  bool IsContainsMergeSettings(Ref<MergeSettings> mergeSettings) const;
  bool IsContainsMergeSettings(std::string_view mergeGroupName) const;

  int GetMaxUserLevelAfterWhichTwoTasksAvailable() const;
  // The family's key: the members' names in ascending order, joined by commas.
  std::string GetNameRelatedGroup() const;

 private:
  std::vector<Ref<MergeSettings>> _mergeSettings;
};

}  // namespace game::merge
