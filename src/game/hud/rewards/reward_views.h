#pragma once

#include "game/profile/rewards/type_reward.h"

namespace game::profile {
class Rewards;
}

namespace game::hud::ChestReward {

class RewardItem;

using RewardViews = std::vector<Ref<RewardItem>>;

// Adds a pack to the views of a dialog or a panel, which show one view for each kind of amount and one for each board
// item: what is there already only counts up. `createItem` makes and places an empty view of a kind, or gives none for
// a kind that it does not show. New views get that layer and order.
void AddRewardViews(RewardViews& views, const profile::Rewards& pack, std::string_view layer, int order,
                    FunctionView<Ref<RewardItem>(profile::TypeReward)> createItem);

}  // namespace game::hud::ChestReward
