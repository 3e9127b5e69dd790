#pragma once

#include "game/prelude.h"

namespace game::events {

NAMED_ENUM(TypeEvent, Christmas, EasterPreparations, FoolsKing, Mini, NewMoon, Halloween);

// Placeholder: answers as when nothing is running.
class BattlePass : public Object {
 public:
  TypeEvent GetTypeEvent() const { return TypeEvent::Mini; }
  void AddPoints(int /*count*/) {}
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
};

}  // namespace game::events
