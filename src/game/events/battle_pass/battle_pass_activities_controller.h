#pragma once

#include "engine/core/fields.h"
#include "game/profile/documents/activity_document.h"

namespace game::board {
class ItemSettings;
}

namespace game::events {

class BattlePass;

// Owns and saves the five seasonal passes.
// Placeholder: answers as when nothing is running.
class BattlePassActivitiesController : public profile::ActivityDocument {
 public:
  static void Describe(Fields<BattlePassActivitiesController>& fields) { fields.Base<TimedDocument>(); }
  static Ref<BattlePassActivitiesController> Instance() { return InstanceOf<BattlePassActivitiesController>(); }

  BattlePassActivitiesController()
      : ActivityDocument({.key = "battle_pass_activities",
                          .reportName = "battle_pass",
                          .fields = FieldsOf<BattlePassActivitiesController>()}) {}

  void UpdateTime(double /*deltaTime*/, bool /*afterLoadGame*/, bool /*afterFocus*/) override {}
  Ref<BattlePass> GetActiveBattlePass() const { return nullptr; }
  Ref<board::ItemSettings> TryGetItemSettingsForGameField() { return nullptr; }
  void OnDecrementEnergy(int /*value*/) {}

  std::shared_ptr<BattlePass> foolsKing;
  std::shared_ptr<BattlePass> newMoon;
};

}  // namespace game::events
