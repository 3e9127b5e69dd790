#pragma once

#include <array>

#include "game/events/battle_pass/christmas.h"
#include "game/events/battle_pass/easter_preparations.h"
#include "game/events/battle_pass/halloween.h"
#include "game/events/battle_pass/undated_passes.h"
#include "game/profile/documents/activity_document.h"

namespace game::profile {
class User;
}

namespace game::events {

// Owns and saves the five seasonal passes, counts their time down and tells them of spent energy.
class BattlePassActivitiesController : public profile::ActivityDocument {
 public:
  static void Describe(Fields<BattlePassActivitiesController>& fields);
  static Ref<BattlePassActivitiesController> Instance();
  static std::unique_ptr<BattlePassActivitiesController> Load() {
    return LoadDocument<BattlePassActivitiesController>();
  }
  static bool IsEnable() { return true; }

  BattlePassActivitiesController();

  std::shared_ptr<Christmas> christmas = std::make_shared<Christmas>();
  std::shared_ptr<EasterPreparations> easterPreparations = std::make_shared<EasterPreparations>();
  std::shared_ptr<FoolsKing> foolsKing = std::make_shared<FoolsKing>();
  std::shared_ptr<NewMoon> newMoon = std::make_shared<NewMoon>();
  std::shared_ptr<Halloween> halloween = std::make_shared<Halloween>();

  void Start() override;
  void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) override;
  // Also called by a generator that spends its own charge.
  void OnDecrementEnergy(int value);

  std::array<Ref<BattlePass>, 5> GetBattlePasses() const;
  // Also one that only waits for its end dialog.
  Ref<BattlePass> GetActiveBattlePass() const;
  std::vector<Ref<BattlePass>> GetAllActiveBattlePass() const;
  // After a merge on the main board: the item to drop, if one is due. It then no longer counts as owed.
  Ref<board::ItemSettings> TryGetItemSettingsForGameField();

 private:
  void Init() override;

  Ref<profile::User> _subscribedProfile;
};

}  // namespace game::events
