#pragma once

#include "engine/core/fields.h"
#include "game/events/merge_activities/merge_activities_settings.h"
#include "game/events/merge_activities/merge_activity.h"
#include "game/profile/documents/activity_document.h"

namespace game::events {

// Owns and saves the activities that are played on boards of their own.
// Placeholder: answers as when nothing is running.
class MergeActivitiesController : public profile::ActivityDocument {
 public:
  static void Describe(Fields<MergeActivitiesController>& fields) { fields.Base<TimedDocument>(); }
  static Ref<MergeActivitiesController> Instance() { return InstanceOf<MergeActivitiesController>(); }

  MergeActivitiesController()
      : ActivityDocument({.key = "merge_activities",
                          .reportName = "merge_activities",
                          .fields = FieldsOf<MergeActivitiesController>()}) {}

  void UpdateTime(double /*deltaTime*/, bool /*afterLoadGame*/, bool /*afterFocus*/) override {}

  Event<double, bool, bool> OnUpdateTime;

  Ref<MergeActivitiesSettings> GetActiveMergeActivitiesSettings() const { return nullptr; }
  Ref<MergeActivity> GetActiveMergeActivity() const { return nullptr; }
  bool IsTreasuryEnable() const { return true; }

  std::shared_ptr<MergeActivity> summerHarvest = std::make_shared<MergeActivity>();
  std::shared_ptr<MergeActivity> craftsFair = std::make_shared<MergeActivity>();
  std::shared_ptr<MergeActivity> minstrelFestival = std::make_shared<MergeActivity>();
};

}  // namespace game::events
