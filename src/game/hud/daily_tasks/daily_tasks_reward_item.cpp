/*
 * Draws a reward as a tile and animates its claim. One kind of tile has a count text and the other
 * an item's picture, and `Create` makes the tile from the settings. In a claim the tile itself
 * stays in place: a copy of it rises and fades, and the tile gets its checker when the rise is
 * over. Tweens are kept by name in `_ltdManager`, so an instant setter can stop the timed one for
 * the same property.
 */
#include "game/hud/daily_tasks/daily_tasks_reward_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/board/items/item.h"
#include "game/hud/rewards/tile_helpers.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/audio/sound_manager.h"

namespace game::hud {
namespace {

constexpr std::string_view kPathPrefix = "Dialogs/DailyTasks/DailyTasks";
// From a row's tile up to the first object outside the list's mask.
constexpr int kLevelsOutOfList = 5;
constexpr float kCheckerTime = 0.4f;
constexpr float kHideCountTime = 0.2f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.2f;
constexpr int kCountPulses = 2;

}  // namespace

REGISTER_CLASS(DailyTasksSimpleRewardItem);
REGISTER_CLASS(DailyTasksItemRewardItem);

void DailyTasksRewardItem::Describe(Fields<DailyTasksRewardItem>& fields) {
  fields.Required("_root", &DailyTasksRewardItem::_root);
  fields.Required("_canvasGroup", &DailyTasksRewardItem::_canvasGroup);
  fields.Required("_checkerCanvas", &DailyTasksRewardItem::_checkerCanvas);
  fields.Required("_checker", &DailyTasksRewardItem::_checker);
}

Ref<DailyTasksRewardItem> DailyTasksRewardItem::Create(Ref<profile::RewardSettings> settings, NodeRef parent) {
  return CreateRewardTile<DailyTasksRewardItem, DailyTasksSimpleRewardItem, DailyTasksItemRewardItem>(kPathPrefix,
                                                                                                      settings, parent);
}

void DailyTasksRewardItem::SetSortingLayerAndOrder(std::string_view layer, int order) {
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void DailyTasksRewardItem::SetSortingLayer(std::string_view layer) {
  _checkerCanvas->SetLayer(layer);
}

void DailyTasksRewardItem::SetSortingOrder(int order) {
  _checkerCanvas->SetOrder(order);
}

void DailyTasksRewardItem::SetOverrideSorting(bool value) {
  _checkerCanvas->SetOverrideSorting(value);
}

// Cancels a running fade first; otherwise its next step would overwrite the value set here. The
// instant scale setters do the same under their own names.
void DailyTasksRewardItem::SetAlpha(float alpha) {
  _ltdManager.TryCancelLtd("alpha");
  _canvasGroup->SetAlpha(alpha);
}

void DailyTasksRewardItem::SetAlpha(float alpha, float time, float delay, Action onComplete, Ease ease) {
  _ltdManager.Play("alpha", Tween::Alpha(_canvasGroup, alpha, time).Delay(delay).Ease(ease), std::move(onComplete));
}

void DailyTasksRewardItem::SetScaleRoot(float scale) {
  _ltdManager.TryCancelLtd("scale_root");
  _root->SetLocalScale(scale);
}

void DailyTasksRewardItem::SetScaleRoot(float scale, float time, float delay, Action onComplete, Ease ease) {
  _ltdManager.Play("scale_root", Tween::Scale(_root, scale, time).Delay(delay).Ease(ease), std::move(onComplete));
}

void DailyTasksRewardItem::SetScaleChecker(float scale) {
  _ltdManager.TryCancelLtd("scale_checker");
  _checker->SetLocalScale(scale);
}

void DailyTasksRewardItem::SetScaleChecker(float scale, float time, float delay, Action onComplete, Ease ease) {
  _ltdManager.Play("scale_checker", Tween::Scale(_checker, scale, time).Delay(delay).Ease(ease), std::move(onComplete));
}

void DailyTasksRewardItem::MoveLocalRoot(Vec2 position, float time, Action onComplete, Ease ease) {
  _ltdManager.Play("move_root", Tween::MoveLocal(_root, position, time).Ease(ease), std::move(onComplete));
}

// The count text starts to shrink at once, the flight waits for `delay`, and `onComplete` runs
// when the copy is gone.
void DailyTasksRewardItem::PlayTakeRewardAnimation(float delay, Action onComplete) {
  HideCountText();
  const auto takeOff = [this, onComplete] {
    const Ref<DailyTasksRewardItem> copy = CreateCopy();
    Ref<SceneObject> outside = Node();
    // The copy leaves the list before it flies, so the mask does not cut it off as it rises. This
    // climbs five parents, so a change to the nesting of the tile, the row or the list needs a new
    // `kLevelsOutOfList`.
    for (int i = 0; i < kLevelsOutOfList; ++i) outside = outside->Parent();
    copy->Node().SetParent(outside);
    FlyOff(copy, onComplete);
  };
  Tween::DelayedCall(this, delay, {this, takeOff});
}

// Pulses up to a scale of 1.1 after the delay, and then flies off. The copy stays under the tile,
// since the final reward is not in the scrolled list and has no mask to get out of.
void DailyTasksRewardItem::PlayTakeFinalRewardAnimation(float delay, Action onComplete) {
  HideCountText();
  const auto takeOff = [this, onComplete] {
    shell::PlayCue("buy_crystal");
    FlyOff(CreateCopy(), onComplete);
  };
  Tween::Scale(this, kPulseScale, kPulseTime).Delay(delay).PingPong(kCountPulses).OnComplete({this, takeOff});
}

// The copy is a child of the tile at position zero, so it starts exactly over it. Its canvas is
// enabled so that it draws by its own order and not with its parent, and its checker is scaled
// away so that only the tile shows one.
Ref<DailyTasksRewardItem> DailyTasksRewardItem::CreateCopy() {
  const auto copy = Instantiate<DailyTasksRewardItem>(this, Node());
  copy->Node().SetLocalPosition(kZero);
  copy->EnableCanvas();
  copy->SetScaleChecker(0);
  return copy;
}

// Completion hangs on the fade, not on the checker: once the copy's alpha has reached 0 it is
// destroyed, and `onComplete` follows. The tile's checker starts when the rise ends and grows on
// its own time.
void DailyTasksRewardItem::FlyOff(Ref<DailyTasksRewardItem> copy, Action onComplete) {
  const auto tick = [this] { SetScaleChecker(1, kCheckerTime, 0, {}, Ease::OutBack); };
  const auto vanish = [copy, onComplete] {
    Destroy(copy->Node());
    onComplete();
  };
  copy->MoveLocalRoot(TakeFlight::kRise, TakeFlight::kRiseTime, {this, tick}, Ease::OutQuart);
  copy->SetAlpha(0, TakeFlight::kFadeTime, TakeFlight::kFadeDelay, Unowned(vanish), Ease::Linear);
}

void DailyTasksSimpleRewardItem::Describe(Fields<DailyTasksSimpleRewardItem>& fields) {
  fields.Base<DailyTasksRewardItem>();
  fields.Required("_canvas", &DailyTasksSimpleRewardItem::_canvas);
  fields.Required("_countText", &DailyTasksSimpleRewardItem::_countText);
}

void DailyTasksSimpleRewardItem::SetCount(int count) {
  _countText->SetText(std::to_string(count));
}

void DailyTasksSimpleRewardItem::SetSortingLayer(std::string_view layer) {
  DailyTasksRewardItem::SetSortingLayer(layer);
  _canvas->SetLayer(layer);
}

// Here the count's canvas gets the given order and the checker goes above it. In the item tile the
// checker gets the given order and the picture goes below, so both keep the same gap of
// `kCheckerAboveItem`.
void DailyTasksSimpleRewardItem::SetSortingOrder(int order) {
  DailyTasksRewardItem::SetSortingOrder(order + kCheckerAboveItem);
  _canvas->SetOrder(order);
}

void DailyTasksSimpleRewardItem::SetOverrideSorting(bool value) {
  DailyTasksRewardItem::SetOverrideSorting(value);
  _canvas->SetOverrideSorting(value);
}

// Serves a reward that was claimed before the dialog opened, with nothing to animate; during a
// claim `HideCountText` shrinks the text instead.
void DailyTasksSimpleRewardItem::DisableCountText() {
  _countText->Node().SetActive(false);
}

void DailyTasksSimpleRewardItem::HideCountText() {
  Tween::Scale(_countText, 0, kHideCountTime);
}

void DailyTasksItemRewardItem::Describe(Fields<DailyTasksItemRewardItem>& fields) {
  fields.Base<DailyTasksRewardItem>();
  fields.Required("_dummy", &DailyTasksItemRewardItem::_dummy);
  // Listed so that a copy knows its own picture.
  fields.Optional("_item", &DailyTasksItemRewardItem::_item);
}

// Must run before the sorting setters, which use `_item` without a check.
void DailyTasksItemRewardItem::Init(Ref<profile::RewardItemSettings> settings) {
  _item = orders::CreateItemPicture(settings->GetItemSettings()->GetSerializeData(), _dummy);
}

void DailyTasksItemRewardItem::SetSortingLayer(std::string_view layer) {
  DailyTasksRewardItem::SetSortingLayer(layer);
  _item->SetSortingLayer(layer);
}

void DailyTasksItemRewardItem::SetSortingOrder(int order) {
  DailyTasksRewardItem::SetSortingOrder(order);
  _item->SetSortingOrder(order - kCheckerAboveItem);
}

void DailyTasksItemRewardItem::SetOverrideSorting(bool value) {
  DailyTasksRewardItem::SetOverrideSorting(value);
  _item->SetEnableOverrideSorting(value);
}

}  // namespace game::hud
