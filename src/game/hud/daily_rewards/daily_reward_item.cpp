/*
 * Draws a reward tile of the gift calendar with its check mark and animates its collection. The
 * shared base moves, fades and ticks the tile, while the item tile also keeps its board picture in
 * step with the check mark's canvas. TakeReward sends a copy upward, so the original stays on the
 * card to show the mark.
 */
#include "game/hud/daily_rewards/daily_reward_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/board/items/item.h"
#include "game/hud/rewards/tile_helpers.h"
#include "game/orders/views/view_helpers.h"
#include "game/ui/animation/transition.h"

namespace game::hud {
namespace {

constexpr std::string_view kPathPrefix = "Dialogs/DailyRewards/Daily";
// Added to the copy's sorting order so that it is drawn above the tile it leaves.
constexpr int kCopyAboveTile = 5;

}  // namespace

REGISTER_CLASS(DailySimpleRewardItem);
REGISTER_CLASS(DailyItemRewardItem);

void DailyRewardItem::Describe(Fields<DailyRewardItem>& fields) {
  fields.Required("_root", &DailyRewardItem::_root);
  fields.Required("_canvasGroup", &DailyRewardItem::_canvasGroup);
  fields.Required("_checker", &DailyRewardItem::_checker);
  fields.Required("_checkerCanvas", &DailyRewardItem::_checkerCanvas);
}

Ref<DailyRewardItem> DailyRewardItem::Create(Ref<profile::RewardSettings> settings, NodeRef parent) {
  return CreateRewardTile<DailyRewardItem, DailySimpleRewardItem, DailyItemRewardItem>(kPathPrefix, settings, parent);
}

void DailyRewardItem::SetSortingLayerAndOrder(std::string_view layer, int order) {
  // Both setters are virtual, so an item tile updates its picture through this call too.
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void DailyRewardItem::SetSortingLayer(std::string_view layer) {
  _checkerCanvas->SetLayer(layer);
}

void DailyRewardItem::SetSortingOrder(int order) {
  _checkerCanvas->SetOrder(order);
}

void DailyRewardItem::AddDeltaSortingOrder(int delta) {
  _checkerCanvas->SetOrder(_checkerCanvas->Order() + delta);
}

void DailyRewardItem::ShowChecker(bool smoothly) {
  ui::Pop(true, smoothly, kCheckerTime).Scale(_checkerLtd, _checker, kOne);
}

void DailyRewardItem::HideChecker(bool smoothly) {
  ui::Pop(false, smoothly, kCheckerTime).Scale(_checkerLtd, _checker, kZero);
}

void DailyRewardItem::Hide(bool smoothly, float time, float delay, Action onComplete) {
  ui::Transition{smoothly, time, delay}.Alpha(_alphaLtd, _canvasGroup, 0, std::move(onComplete));
}

void DailyRewardItem::MoveLocalRoot(Vec2 position, float time, Action onComplete, Ease ease) {
  // Unlike Hide, a move has no instant form: smoothly is fixed to true.
  ui::Transition{true, time, 0, ease}.MoveLocal(_moveLtd, _root, position, std::move(onComplete));
}

void DailyRewardItem::TakeReward(float delay, bool needShowChecker, Action onComplete) {
  const auto takeOff = [this, needShowChecker, onComplete] {
    // The copy is made before ShowChecker runs, so it does not carry the new check mark away with
    // it.
    const auto copy = Instantiate<DailyRewardItem>(this, Node());
    // The tile is the copy's parent, so a zero local position puts the copy right over it. The
    // rise then moves the copy's _root, not its node.
    copy->Node().SetLocalPosition(kZero);
    copy->AddDeltaSortingOrder(kCopyAboveTile);
    copy->MoveLocalRoot(TakeFlight::kRise, TakeFlight::kRiseTime, {}, Ease::OutQuart);
    // onComplete follows the copy's fade; the tile's check mark is not waited for.
    copy->Hide(true, TakeFlight::kFadeTime, TakeFlight::kFadeDelay, onComplete);
    if (needShowChecker) ShowChecker(true);
  };
  Tween::DelayedCall(this, delay, {this, takeOff});
}

void DailySimpleRewardItem::Describe(Fields<DailySimpleRewardItem>& fields) {
  fields.Base<DailyRewardItem>();
  fields.Required("_countText", &DailySimpleRewardItem::_countText);
}

void DailySimpleRewardItem::SetCount(int count) {
  _countText->SetText(std::to_string(count));
}

void DailyItemRewardItem::Describe(Fields<DailyItemRewardItem>& fields) {
  fields.Base<DailyRewardItem>();
  fields.Required("_dummy", &DailyItemRewardItem::_dummy);
  // Listed so that a copy knows its own picture.
  fields.Optional("_item", &DailyItemRewardItem::_item);
}

void DailyItemRewardItem::Init(Ref<profile::RewardItemSettings> settings) {
  // Needs a reward that names an item, and must run before the sorting methods, which use _item.
  _item = orders::CreateItemPicture(settings->GetItemSettings()->GetSerializeData(), _dummy);
}

void DailyItemRewardItem::SetSortingLayer(std::string_view layer) {
  DailyRewardItem::SetSortingLayer(layer);
  _item->SetSortingLayer(layer);
}

void DailyItemRewardItem::SetSortingOrder(int order) {
  DailyRewardItem::SetSortingOrder(order);
  // Keeps the picture below the check mark: if the gap were 1, order 50 would put the picture at
  // 49.
  _item->SetSortingOrder(order - kCheckerAboveItem);
}

void DailyItemRewardItem::AddDeltaSortingOrder(int delta) {
  // Runs first, because the next line reads the canvas order with delta already added.
  DailyRewardItem::AddDeltaSortingOrder(delta);
  _item->SetSortingOrder(_checkerCanvas->Order());
}

}  // namespace game::hud
