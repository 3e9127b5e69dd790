/*
 * Declares a battle pass whose start depends on Easter; the date functions are static, so they
 * work without an instance of the season.
 */
#pragma once

#include "game/events/battle_pass/battle_pass.h"

namespace game::events {

// The spring season, which leads up to Easter by the calendar of the player's region.
class EasterPreparations : public BattlePass {
 public:
  static void Describe(Fields<EasterPreparations>& fields);

  EasterPreparations();

  static platform::DateTime GetEasterDate(int year, profile::Christianity christianity);
  static platform::DateTime GetCatholicEasterDate(int year);
  static platform::DateTime GetOrthodoxEasterDate(int year);
  static bool IsInEasterRange(platform::DateTime date, profile::Christianity christianity);
  static platform::DateTime GetNextEasterDate(platform::DateTime date, profile::Christianity christianity);

  using BattlePass::IsAvailable;
  // Declaring this overload would hide the other IsAvailable overloads of the base, hence the
  // using declaration above.
  bool IsAvailable(int level, platform::DateTime date, profile::Christianity christianity) const override;

 private:
  // Private here, yet still reached through the virtual functions of the base.
  void OnGenerate() override;
  void OnTryDisable() override;
  void OnUnlockSimpleChain(int chainId) override;
  void OnUnlockMainChain(int countMainReward) override;
};

}  // namespace game::events
