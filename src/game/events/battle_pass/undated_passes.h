#pragma once

#include "game/events/battle_pass/battle_pass.h"

namespace game::events {

// A season that takes its turn between the holidays. It puts no items on the board: spent energy becomes points.
class UndatedPass : public BattlePass {
 public:
  using BattlePass::IsAvailable;
  bool IsAvailable(int level, platform::DateTime date, profile::Christianity christianity) const override;
  bool HasBoardItems() const override { return false; }
  // What an order's widget would pay.
  int GetCountRewardByDifficultyTask(int difficulty) const;

 protected:
  using BattlePass::BattlePass;
};

// The carnival at which the jester takes the throne.
class FoolsKing : public UndatedPass {
 public:
  static void Describe(Fields<FoolsKing>& fields);

  FoolsKing();

 private:
  void OnGenerate() override;
  void OnTryDisable() override;
};

// The festival of lanterns under the young moon.
class NewMoon : public UndatedPass {
 public:
  static void Describe(Fields<NewMoon>& fields);

  NewMoon();

 private:
  void OnGenerate() override;
  void OnTryDisable() override;
};

}  // namespace game::events
