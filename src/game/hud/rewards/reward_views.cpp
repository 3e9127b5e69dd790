/*
 * Turns lists of reward settings into views, adding to a view that already shows the same thing
 * instead of making another. Each entry is read as an amount or a board item, looked up among the
 * views, and then either counted up or built through the caller's `createItem`. The list of views
 * belongs to the caller and can be passed in again to gather several packs. The same list then
 * drives the staggered take animation.
 */
#include "game/hud/rewards/reward_views.h"

#include <algorithm>

#include "game/board/items/item.h"
#include "game/hud/rewards/reward_item.h"
#include "game/orders/views/view_helpers.h"
#include "game/profile/rewards/reward_settings.h"
#include "game/profile/rewards/rewards.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"

namespace game::hud::ChestReward {
namespace {

constexpr float kTakeInterval = 0.1f;

// The view is null here when `createItem` gave something other than a custom view for an item. It
// then stays in the list without a picture.
void GivePicture(Ref<CustomRewardItem> view, const board::ItemSettings& settings) {
  if (!view) return shell::Log::Assert("[RewardViews] The custom view cannot carry a picture");
  const Ref<board::Item> item = orders::CreateItemPicture(settings.GetSerializeData(), view);
  if (item) view->SetCustomReward(item->Node());
}

}  // namespace

void AddRewardViews(RewardViews& views, const profile::Rewards& pack, std::string_view layer, int order,
                    FunctionView<Ref<RewardItem>(profile::TypeReward)> createItem) {
  // Uses the default splitter of 1, so a pack's amounts are added whole.
  AddRewardViews(views, pack.rewards, layer, order, createItem);
}

void AddRewardViews(RewardViews& views, const RewardList& rewards, std::string_view layer, int order,
                    FunctionView<Ref<RewardItem>(profile::TypeReward)> createItem, int splitter) {
  for (const Ref<profile::RewardSettings>& entry : rewards) {
    const auto amount = entry.As<profile::RewardsSimpleSettings>();
    const auto itemEntry = entry.As<profile::RewardItemSettings>();
    const Ref<board::ItemSettings> item = itemEntry ? itemEntry->GetItemSettings() : nullptr;
    // Neither an amount nor an item with settings: there is nothing to show.
    if (!amount && !item) continue;
    const profile::TypeReward type = amount ? amount->GetTypeReward() : profile::TypeReward::Custom;
    // The division drops the remainder: 25 with a splitter of 10 counts as 2, and 5 as 0. The
    // splitter must not be zero.
    const int count = amount ? amount->GetCount() / splitter : 1;

    // Amounts are matched by type, items by name. The picture's name is compared in lower case, so
    // an item's name has to be in lower case to be found.
    const auto found = std::ranges::find_if(views, [&](const Ref<RewardItem>& view) {
      if (amount) return view->GetTypeReward() == type;
      const auto custom = view.As<CustomRewardItem>();
      return custom && custom->GetCustomRewardName() == item->GetItemName();
    });
    if (found != views.end()) {
      (*found)->AddDeltaCount(count);
    } else if (const Ref<RewardItem> view = createItem(type)) {
      view->SetCount(count);
      // The picture goes in before the sorting, since a custom view passes layer and order only to
      // a picture it already has.
      if (item) GivePicture(view.As<CustomRewardItem>(), *item);
      view->SetSortingLayerAndOrder(layer, order);
      views.push_back(view);
    }
  }
}

bool IsPrizeKind(profile::TypeReward type) {
  using enum profile::TypeReward;
  return type == Crystals || type == Energy || type == Custom;
}

void PlayTakeAnimations(const RewardViews& views, Action onComplete) {
  // Completes once every view has reported. View number i, from zero, starts i tenths of a second
  // late.
  const Action onTaken = shell::AfterAll(views.size(), std::move(onComplete));
  for (int i = 0; const Ref<RewardItem>& view : views)
    view->PlayTakeAnimation(kTakeInterval * static_cast<float>(i++), onTaken);
}

}  // namespace game::hud::ChestReward
