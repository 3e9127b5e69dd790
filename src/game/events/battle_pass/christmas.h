#pragma once

#include "game/events/battle_pass/battle_pass.h"

namespace game::events {

// The winter season. Its holiday is 25 December, or 7 January where the Orthodox calendar is kept.
class Christmas : public BattlePass {
 public:
  static void Describe(Fields<Christmas>& fields);

  Christmas();

  static platform::DateTime GetHolidayDate(int year, profile::Christianity christianity);
  static bool IsInHolidayRange(platform::DateTime date, profile::Christianity christianity);
  static platform::DateTime GetNextHolidayDate(platform::DateTime date, profile::Christianity christianity);

  using BattlePass::IsAvailable;
  bool IsAvailable(int level, platform::DateTime date, profile::Christianity christianity) const override;

 private:
  void OnGenerate() override;
  void OnTryDisable() override;
  void OnUnlockSimpleChain(int chainId) override;
  void OnUnlockMainChain(int countMainReward) override;
};

}  // namespace game::events
