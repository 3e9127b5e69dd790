/*
 * Ties the dig to its document: it is repaired once loaded, and each time update is passed on to
 * its countdown.
 */
#include "game/side_events/dig/armor_activities_controller.h"

#include "engine/core/fields.h"

namespace game::side_events {

void ArmorActivitiesController::Describe(Fields<ArmorActivitiesController>& fields) {
  fields.Base<TimedDocument>();
  fields.Optional("dig", &ArmorActivitiesController::dig);
}

Ref<ArmorActivitiesController> ArmorActivitiesController::Instance() {
  return InstanceOf<ArmorActivitiesController>();
}

ArmorActivitiesController::ArmorActivitiesController()
    : ActivityDocument({.key = "armor_activities", .fields = FieldsOf<ArmorActivitiesController>()}) {}

void ArmorActivitiesController::Init() {
  // Comes before the base's `Init`, so that nothing started there meets a board number below 0.
  dig->RepairAfterLoad();
  ActivityDocument::Init();
}

void ArmorActivitiesController::UpdateTime(double deltaTime, bool /*afterLoadGame*/, bool /*afterFocus*/) {
  dig->UpdateTime(deltaTime);
}

}  // namespace game::side_events
