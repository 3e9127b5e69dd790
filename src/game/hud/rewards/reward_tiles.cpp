/*
 * Makes and runs the tiles that list a dialog's rewards, merging equal rewards into one tile.
 * `CreateList` offers each reward to the tiles made so far and creates a new one only when none
 * takes it. `Init` of the concrete tile then stores the settings and sets the first count, and
 * later matches raise it through `SetCount`, which also rewrites the label. Check marks and take
 * animations work on finished tiles and report back through completions.
 */
#include "game/hud/rewards/reward_tiles.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/board/items/item.h"
#include "game/hud/rewards/tile_helpers.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"
#include "game/ui/animation/transition.h"

namespace game::hud::DailyTasksEnd {
namespace {

constexpr float kItemScale = 0.82f;

// Counts the reward on that tile, if it is one of its kind.
bool TryAddTo(Ref<RewardItem> tile, Ref<profile::RewardSettings> reward) {
  // A simple reward matches only a simple tile of the same type, and adds its whole amount. The
  // tile is changed only when the result is true.
  if (const auto amount = reward.As<profile::RewardsSimpleSettings>()) {
    const auto simple = tile.As<SimpleRewardItem>();
    if (!simple || simple->RewardsSimpleSettings()->GetTypeReward() != amount->GetTypeReward()) return false;
    simple->AddCount(amount->GetCount());
    return true;
  }
  const auto item = reward.As<profile::RewardItemSettings>();
  const auto itemTile = tile.As<ItemRewardItem>();
  // Items match by their item settings, not by the reward that holds them, so two rewards for one
  // item share a tile.
  if (!item || !itemTile || itemTile->ItemSettings() != item->GetItemSettings()) return false;
  itemTile->IncrementCount();
  return true;
}

}  // namespace

REGISTER_CLASS_AS(SimpleRewardItem, "DailyTasksEnd.SimpleRewardItem");
REGISTER_CLASS_AS(ItemRewardItem, "DailyTasksEnd.ItemRewardItem");

void RewardItem::Describe(Fields<RewardItem>& fields) {
  fields.Required("_icon", &RewardItem::_icon);
  fields.Required("_countText", &RewardItem::_countText);
  fields.Optional("_checker", &RewardItem::_checker);
}

Ref<RewardItem> RewardItem::Create(Ref<profile::RewardSettings> settings, NodeRef parent, std::string_view folder) {
  // The first class is the type returned; the second and third are the components looked up on the
  // template, for simple rewards and for items.
  return CreateRewardTile<RewardItem, SimpleRewardItem, ItemRewardItem>(folder, settings, parent);
}

std::vector<Ref<RewardItem>> RewardItem::CreateList(const std::vector<Ref<profile::RewardSettings>>& rewards,
                                                    NodeRef parent, std::string_view folder) {
  std::vector<Ref<RewardItem>> tiles;
  for (const Ref<profile::RewardSettings>& reward : rewards) {
    // The test itself does the adding, and `any_of` stops at the first tile that accepts, so no
    // reward is counted twice. Crystals 5, an item, crystals 3 and the same item again give two
    // tiles, "x8" and "x2".
    if (std::ranges::any_of(tiles, [&](const Ref<RewardItem>& tile) { return TryAddTo(tile, reward); })) continue;
    // An empty reward or a missing template gives no tile and is left out, so the result can be
    // shorter than the list of rewards and its indexes need not match.
    if (const Ref<RewardItem> tile = Create(reward, parent, folder)) tiles.push_back(tile);
  }
  return tiles;
}

// Does nothing for simple tiles, which keep the empty base methods; only item tiles override them.
void RewardItem::SetSortingLayerAndOrder(std::string_view layer, int order) {
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void RewardItem::SetCount(int count) {
  _count = count;
  UpdateCountLabel();
}

void RewardItem::UpdateCountLabel() {
  _countText->SetText(fmt::format("x{}", _count));
}

void RewardItem::ShowChecker(bool smoothly, float time, float delay, Action onComplete) {
  SetChecker(true, smoothly, time, delay, std::move(onComplete));
}

void RewardItem::HideChecker(bool smoothly, float time, float delay, Action onComplete) {
  SetChecker(false, smoothly, time, delay, std::move(onComplete));
}

void RewardItem::SetChecker(bool isShown, bool smoothly, float time, float delay, Action onComplete) {
  if (!_checker) {
    shell::Log::Assert(this, "The tile has no check mark");
    // The completion still runs, so a sequence that waits for the check mark goes on without it.
    return onComplete();
  }
  // Showing and hiding share one tween handle, `_checkerLtd`.
  ui::Pop(isShown, smoothly, time, delay).Scale(_checkerLtd, _checker, isShown ? kOne : kZero, std::move(onComplete));
}

void RewardItem::PlayTakeRewardAnimation(float delay, Action onComplete) {
  TakeFlight::Play(_icon, delay, std::move(onComplete));
}

void RewardItem::PlayTakeRewardAnimations(const std::vector<Ref<RewardItem>>& tiles, Action onComplete) {
  // Each tile must call `onTaken` once, or the shared completion would not come. Three tiles start
  // at 0, 0.1 and 0.2 seconds; each flight lasts 0.8, so all is done after about 1 second.
  const Action onTaken = shell::AfterAll(tiles.size(), std::move(onComplete));
  for (size_t i = 0; i < tiles.size(); ++i) {
    tiles[i]->PlayTakeRewardAnimation(TakeFlight::kInterval * static_cast<float>(i), onTaken);
  }
}

void SimpleRewardItem::Init(Ref<profile::RewardsSimpleSettings> settings) {
  _rewardsSimpleSettings = settings;
  SetCount(settings->GetCount());
}

// Keeps the reward's settings and leaves the rest to the other overload, which also serves tiles
// made from an item alone.
void ItemRewardItem::Init(Ref<profile::RewardItemSettings> settings) {
  _rewardItemSettings = settings;
  Init(settings->GetItemSettings());
}

// Has to run before any sorting call, because those use `_item` without a test.
void ItemRewardItem::Init(Ref<board::ItemSettings> itemSettings) {
  _itemSettings = itemSettings;
  SetCount(1);
  _item = orders::CreateItemPicture(itemSettings->GetSerializeData(), _icon);
  _item->SetScale(kItemScale);
  _item->SetEnableOverrideSorting(false);
}

void ItemRewardItem::SetSortingLayer(std::string_view layer) {
  _item->SetSortingLayer(layer);
}

void ItemRewardItem::SetSortingOrder(int order) {
  // At order 20 the picture is drawn at 15, leaving the levels above it for the check mark.
  _item->SetSortingOrder(order - kCheckerAboveItem);
}

}  // namespace game::hud::DailyTasksEnd
