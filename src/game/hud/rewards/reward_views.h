#pragma once

#include "game/profile/rewards/type_reward.h"

namespace game::profile {
class Rewards;
class RewardSettings;
}  // namespace game::profile

namespace game::hud::ChestReward {

class RewardItem;

using RewardViews = std::vector<Ref<RewardItem>>;
using RewardList = std::vector<Ref<profile::RewardSettings>>;

// Adds a pack to the views of a dialog or a panel, which show one view for each kind of amount and one for each board
// item: what is there already only counts up. `createItem` makes and places an empty view of a kind, or gives none for
// a kind that it does not show. New views get that layer and order.
void AddRewardViews(RewardViews& views, const profile::Rewards& pack, std::string_view layer, int order,
                    FunctionView<Ref<RewardItem>(profile::TypeReward)> createItem);
// The same for a loose list. Amounts, but not items, are divided by `splitter`.
void AddRewardViews(RewardViews& views, const RewardList& rewards, std::string_view layer, int order,
                    FunctionView<Ref<RewardItem>(profile::TypeReward)> createItem, int splitter = 1);

// Crystals, energy and items: all that the prizes of events show.
bool IsPrizeKind(profile::TypeReward type);

// The views rise and vanish, one after another.
void PlayTakeAnimations(const RewardViews& views, Action onComplete);

}  // namespace game::hud::ChestReward
