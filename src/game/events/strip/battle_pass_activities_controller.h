#pragma once

#include "game/events/battle_pass/battle_pass.h"
#include "game/prelude.h"

namespace game::events {
class BattlePassActivityItem;
}

namespace game::events::strip {

// Placeholder: answers as when nothing is running.
class BattlePassActivitiesController : public Object {
 public:
  Ref<BattlePassActivityItem> GetActiveIcon() const { return nullptr; }
  void Init() {}
  void OnReadyForInteraction() {}
  Ref<BattlePassActivityItem> GetBattlePassActivityItemByType(TypeEvent /*type*/) const { return nullptr; }
};

}  // namespace game::events::strip
