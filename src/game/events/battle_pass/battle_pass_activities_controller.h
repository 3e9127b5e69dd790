#pragma once

#include "engine/core/fields.h"
#include "game/events/battle_pass/battle_pass.h"
#include "game/events/battle_pass/christmas.h"
#include "game/events/battle_pass/easter_preparations.h"
#include "game/events/battle_pass/halloween.h"
#include "game/profile/documents/activity_document.h"

namespace game::board {
class ItemSettings;
}

namespace game::events {

// Owns and saves the five seasonal passes.
// Placeholder: answers as when nothing is running.
class BattlePassActivitiesController : public profile::ActivityDocument {
 public:
  static void Describe(Fields<BattlePassActivitiesController>& fields) { fields.Base<TimedDocument>(); }
  static Ref<BattlePassActivitiesController> Instance() { return InstanceOf<BattlePassActivitiesController>(); }
  static std::unique_ptr<BattlePassActivitiesController> Load() {
    return LoadDocument<BattlePassActivitiesController>();
  }

  BattlePassActivitiesController()
      : ActivityDocument({.key = "battle_pass_activities",
                          .reportName = "battle_pass",
                          .fields = FieldsOf<BattlePassActivitiesController>()}) {}

  void UpdateTime(double /*deltaTime*/, bool /*afterLoadGame*/, bool /*afterFocus*/) override {}
  Ref<BattlePass> GetActiveBattlePass() const { return nullptr; }
  Ref<board::ItemSettings> TryGetItemSettingsForGameField() { return nullptr; }
  void OnDecrementEnergy(int /*value*/) {}
  std::vector<Ref<BattlePass>> GetAllActiveBattlePass() const { return {}; }

  std::shared_ptr<Christmas> christmas = std::make_shared<Christmas>();
  std::shared_ptr<EasterPreparations> easterPreparations = std::make_shared<EasterPreparations>();
  std::shared_ptr<BattlePass> foolsKing = std::make_shared<BattlePass>();
  std::shared_ptr<BattlePass> newMoon = std::make_shared<BattlePass>();
  std::shared_ptr<Halloween> halloween = std::make_shared<Halloween>();
};

}  // namespace game::events
