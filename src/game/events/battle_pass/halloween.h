#pragma once

#include "game/events/battle_pass/battle_pass.h"

namespace game::events {

// The autumn season. It starts at most once a year.
class Halloween : public BattlePass {
 public:
  static void Describe(Fields<Halloween>& fields);

  Halloween();

  int lastStartedYear = 0;

  static bool IsInHalloweenRange(platform::DateTime date);
  static platform::DateTime GetNextHalloweenDate(platform::DateTime date);

  using BattlePass::IsAvailable;
  bool IsAvailable(int level, platform::DateTime date, profile::Christianity christianity) const override;

 private:
  void OnGenerate() override;
  void OnTryDisable() override;
};

}  // namespace game::events
