#pragma once

#include "engine/core/fields.h"
#include "game/profile/documents/activity_document.h"
#include "game/side_events/dig/armor_activity.h"

namespace game::side_events {

// Owns and saves the dig.
// Placeholder: answers as when nothing is running.
class ArmorActivitiesController : public profile::ActivityDocument {
 public:
  static void Describe(Fields<ArmorActivitiesController>& fields) { fields.Base<TimedDocument>(); }
  static Ref<ArmorActivitiesController> Instance() { return InstanceOf<ArmorActivitiesController>(); }

  ArmorActivitiesController()
      : ActivityDocument({.key = "armor_activities", .fields = FieldsOf<ArmorActivitiesController>()}) {}

  void UpdateTime(double /*deltaTime*/, bool /*afterLoadGame*/, bool /*afterFocus*/) override {}

  std::shared_ptr<ArmorActivity> dig = std::make_shared<ArmorActivity>();
};

}  // namespace game::side_events
