/*
 * Pays out a single configured reward. A simple one becomes a kind and an amount that the player's
 * profile applies, while an item goes to the box of the event strip and ignores both arguments of
 * `Grant`.
 */
#include "game/profile/rewards/reward_settings.h"

#include "engine/core/class_registry.h"
#include "game/board/settings/item_settings.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/rewards/reward_data.h"
#include "game/profile/user.h"

namespace game::profile {

REGISTER_CLASS(RewardsSimpleSettings);
REGISTER_CLASS(RewardItemSettings);

void RewardSettings::Describe(Fields<RewardSettings>& fields) {
  fields.Optional("_count", &RewardSettings::_count);
}

void RewardsSimpleSettings::Describe(Fields<RewardsSimpleSettings>& fields) {
  fields.Base<RewardSettings>();
  fields.Required("_typeSimpleReward", &RewardsSimpleSettings::_typeSimpleReward);
}

void RewardsSimpleSettings::Grant(bool needUpdateLabels, int shares) const {
  // Whole-number division: 100 among 3 winners gives 33 each, and the last 1 goes to nobody. With
  // `shares` at zero or below the amount is 0, which avoids dividing by zero.
  Player().ApplyReward({_typeSimpleReward, shares > 0 ? GetCount() / shares : 0}, needUpdateLabels);
}

void RewardItemSettings::Describe(Fields<RewardItemSettings>& fields) {
  fields.Base<RewardSettings>();
  fields.Optional("_itemSettings", &RewardItemSettings::_itemSettings);
}

void RewardItemSettings::Grant(bool /*needUpdateLabels*/, int /*shares*/) const {
  const Ref<orders::BoxController> box = Strip().BoxController();
  box->AddItemData(GetItemSettings());
  // Comes after the item is added, so that the update finds it in the box.
  box->UpdateBoxItem(true);
}

}  // namespace game::profile
