#pragma once

#include "game/profile/documents/activity_document.h"
#include "game/side_events/dig/dig.h"

namespace game::side_events {

// Owns and saves the dig, and counts its time down.
class ArmorActivitiesController : public profile::ActivityDocument {
 public:
  static void Describe(Fields<ArmorActivitiesController>& fields);
  static Ref<ArmorActivitiesController> Instance();

  ArmorActivitiesController();

  std::shared_ptr<side_events::Dig> dig = std::make_shared<side_events::Dig>();

  void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) override;

  side_events::Dig& Dig() const { return *dig; }
  // None while the dig rests.
  Ref<ArmorActivity> GetActiveArmor() const { return dig->IsActive() ? dig.get() : nullptr; }

 protected:
  void Init() override;
};

}  // namespace game::side_events
