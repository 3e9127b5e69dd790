#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::shell {

// What energy costs, in crystals and in advertisements.
class EconomySettings : public Settings {
 public:
  static void Describe(Fields<EconomySettings>& fields);

  int CountEnergyWhenPurchasingWithCoins = 0;
  // The price in crystals, by the number of purchases made so far; the last one holds from there on.
  std::vector<int> BuyingEnergyForCoins;
  int CountEnergyWhenPurchasingWithAdvertising = 0;
  // Seconds until energy can be had for an advertisement again.
  int TimeToBlockEnergyPurchasesForAdvertising = 0;

 private:
  void WhenLoaded() override;
};

}  // namespace game::shell
