#pragma once

#include "game/prelude.h"
#include "game/profile/country_code.h"
#include "platform/date_time.h"

namespace game::events {

NAMED_ENUM(TypeEvent, Christmas, EasterPreparations, FoolsKing, Mini, NewMoon, Halloween);

// Placeholder: answers as when nothing is running.
class BattlePass : public Object {
 public:
  TypeEvent GetTypeEvent() const { return TypeEvent::Mini; }
  bool IsActive() const { return false; }
  bool IsAvailable() const { return false; }
  bool IsAvailable(int /*level*/, platform::DateTime /*date*/, profile::Christianity /*christianity*/) const {
    return false;
  }
  void Generate() {}
  static platform::DateTime GetStartRangeDate(platform::DateTime eventDate) { return eventDate.Date(); }
  platform::DateTime GetDeadZoneStartDate(platform::DateTime eventDate) const { return eventDate; }
  std::string GetItemNameInGameFieldForTutorial() const { return {}; }
  std::string GetItemGroupNameInGameFieldForTutorial() const { return {}; }
  void SetWsShownTutorialUseItem(bool /*value*/) {}
  void SetWasShownTutorialTakeFreeReward(bool /*value*/) {}
  void AddPoints(int /*count*/) {}
  void SetIsGoldPassPurchased(bool /*value*/) {}
  bool IsHaveItemsForGameField() const { return false; }
  int GetCountItemsForGameField() const { return 0; }
  void SetCountItemsForGameField(int /*value*/) {}
  int GetCountFxByItemName(const std::string& /*itemName*/) const { return 0; }
  int GetCountRewardByDifficultyTask(int /*difficulty*/) const { return 0; }
  int GetCountAvailableRewards() const { return 0; }

  double remainingTime = 0;

  Event<> OnChangeState;
  Event<> OnChangeGoldPassStatus;
  Event<> OnTakeReward;
  Event<> OnPassLevel;
  Event<> _OnIconFlyComplete;

  bool wasShownTutorialUseItem = false;
  bool wasShownTutorialTakeFreeReward = false;
  bool wasShownTutorialBuyGoldenPass = false;
};

}  // namespace game::events
