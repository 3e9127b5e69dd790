/*
 * Binds the energy prices to their names in the data and refuses a price list that would leave
 * nothing to look up.
 */
#include "game/shell/settings/economy_settings.h"

#include "engine/core/class_registry.h"

namespace game::shell {

REGISTER_CLASS(EconomySettings);

void EconomySettings::Describe(Fields<EconomySettings>& fields) {
  using Self = EconomySettings;
  fields.Required("CountEnergyWhenPurchasingWithCoins", &Self::CountEnergyWhenPurchasingWithCoins);
  fields.Required("BuyingEnergyForCoins", &Self::BuyingEnergyForCoins);
  fields.Required("CountEnergyWhenPurchasingWithAdvertising", &Self::CountEnergyWhenPurchasingWithAdvertising);
  fields.Required("TimeToBlockEnergyPurchasesForAdvertising", &Self::TimeToBlockEnergyPurchasesForAdvertising);
}

void EconomySettings::WhenLoaded() {
  // The last price holds for all later purchases, so a single entry is enough, but an empty list
  // has no last one.
  if (BuyingEnergyForCoins.empty()) throw DataError({}, AssetName() + ": BuyingEnergyForCoins needs a price");
}

}  // namespace game::shell
