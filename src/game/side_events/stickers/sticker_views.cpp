/*
 * Plays the small animations around taking a sticker: the chest opening, the bonus icon popping in
 * and out, and a group's finish reward flying off. The callers choose the moment and pass what
 * should follow, so these views neither record nor pay anything.
 */
#include "game/side_events/stickers/sticker_views.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "game/board/items/item.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/audio/sound_manager.h"
#include "game/ui/animation/transition.h"

namespace game::side_events {
namespace {

constexpr Vec2 kFinishRise{0, 100};
constexpr float kFinishRiseTime = 0.3f;
// The fade is longer than the rest: rise and shrink end after 0.3 + 0.2 = 0.5 seconds, when the
// group container destroys the view.
constexpr float kFinishFadeTime = 1.1f;
constexpr float kFinishShrinkTime = 0.2f;

}  // namespace

using Stickers::Chest;

REGISTER_CLASS_AS(Chest, "Stickers.Chest");
REGISTER_CLASS(StickerAdditionalRewardItem);
REGISTER_CLASS(FinishRewardItem);

void Chest::Describe(Fields<Chest>& fields) {
  fields.Required("_animator", &Chest::_animator);
}

void Chest::PlayTakeAnimation() {
  // Drops triggers left from before, so that "open" is the one that is set.
  _animator->ResetTriggers();
  _animator->SetTrigger("open");
}

void StickerAdditionalRewardItem::Show(bool smoothly, float delay, Action onComplete) {
  SetShown(true, smoothly, delay, std::move(onComplete));
}

void StickerAdditionalRewardItem::Hide(bool smoothly, Action onComplete) {
  SetShown(false, smoothly, 0, std::move(onComplete));
}

// Both directions share one tween and differ in the target scale; hiding has no delay of its own.
void StickerAdditionalRewardItem::SetShown(bool isShown, bool smoothly, float delay, Action onComplete) {
  ui::Pop(isShown, smoothly, kTime, delay).Scale(_scaleLtd, this, isShown ? kOne : kZero, std::move(onComplete));
}

void FinishRewardItem::Describe(Fields<FinishRewardItem>& fields) {
  fields.Required("_itemDummy", &FinishRewardItem::_itemDummy);
}

void FinishRewardItem::AddItem(Ref<board::ItemSettings> settings) {
  // A second call replaces the picture instead of laying another over it.
  if (_item) Destroy(_item->Node());
  _item = orders::CreateItemPicture(settings->GetSerializeData(), _itemDummy);
  _item->SetEnableOverrideSorting(false);
}

// Needs AddItem to have run. The shrink starts when the rise has ended, and onComplete follows the
// shrink, not the fade.
void FinishRewardItem::PlayTakeAnimation(float delay, Action onComplete) {
  shell::PlayCue("buy_crystal", delay);
  const auto shrink = [this, onComplete] { _item->SetScale(0, kFinishShrinkTime, 0, onComplete, Ease::InBack); };
  _item->SetAlpha(0, kFinishFadeTime, delay, {}, Ease::OutBack);
  _item->MoveToLocalPosition(kFinishRise, kFinishRiseTime, delay, {this, shrink}, Ease::OutBack);
}

}  // namespace game::side_events
