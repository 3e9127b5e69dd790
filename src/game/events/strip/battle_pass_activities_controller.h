#pragma once

#include "game/events/battle_pass/battle_pass.h"
#include "game/prelude.h"

namespace game::events {
class BattlePassActivityItem;
}

namespace game::events::strip {

// Keeps a button on the event strip for each running pass, and opens the dialogs with which a season starts and ends.
class BattlePassActivitiesController : public Object {
 public:
  void Init();
  void OnReadyForInteraction();
  void ClickOnBattlePassItem();

  Ref<BattlePassActivityItem> GetBattlePassActivityItemByType(TypeEvent type) const;
  Ref<BattlePassActivityItem> GetActiveIcon() const;

 private:
  struct Slot {
    Ref<BattlePass> pass;
    Ref<BattlePassActivityItem> item;
  };

  void OnChangeState();
  void UpdateStateItem(Slot& slot, bool smoothly);
  // True when a dialog was opened.
  bool CheckNeedOpenDialogs(Ref<BattlePass> pass, float delay);
  static void OpenFinished(Ref<BattlePass> pass, float delay);

  std::vector<Slot> _slots;
};

}  // namespace game::events::strip
