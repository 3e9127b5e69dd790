/*
 * Keeps the add-ons of producing items in step with their state and feeds them time. Each change
 * of mode or cover runs the base class first and UpdateAddOns second, because the add-ons depend
 * on the state just changed. Time arrives from the profile clock through OnUpdateTime, which
 * passes it to the derived AdvanceTime.
 */
#include "game/board/generators/producing_item.h"

#include <algorithm>

#include "game/board/game_field.h"
#include "game/board/views/item_add_on.h"
#include "game/profile/user.h"

namespace game::board {
namespace {

constexpr float kNudgeDistance = 25;
constexpr float kNudgeTime = 0.5f;

}  // namespace

void ProducingItem::SetMode(TypeMode mode) {
  TapTwiceItem::SetMode(mode);
  UpdateAddOns(false);
}

void ProducingItem::ShowLockedWeb(bool smoothly) {
  TapTwiceItem::ShowLockedWeb(smoothly);
  UpdateAddOns(smoothly);
}

void ProducingItem::HideLockedWeb(bool smoothly) {
  TapTwiceItem::HideLockedWeb(smoothly);
  UpdateAddOns(smoothly);
}

void ProducingItem::ShowBox(bool smoothly) {
  TapTwiceItem::ShowBox(smoothly);
  UpdateAddOns(smoothly);
}

void ProducingItem::HideBox(bool smoothly) {
  TapTwiceItem::HideBox(smoothly);
  UpdateAddOns(smoothly);
}

void ProducingItem::FollowProfileClock() {
  // Removing first keeps a second call from subscribing twice, which would make time run double.
  Player().OnUpdateTime.Remove(this);
  Player().OnUpdateTime.Add({this, &ProducingItem::OnUpdateTime});
}

void ProducingItem::OnUpdateTime(double seconds, bool afterLoad, bool /*afterFocus*/) {
  if (_wasInitialized && !afterLoad && _typeMode == TypeMode::Default) AdvanceTime(seconds);
}

int ProducingItem::GetCostToSkip(double seconds) {
  // At 15 seconds a crystal, a wait of 90 seconds costs 6.
  return std::max(1, ToInt(seconds / kSecondsPerCrystal));
}

float ProducingItem::GetShareLeft(double left, double total) {
  // With 30 of 120 seconds left the share is 0.25. With nothing left the division is skipped.
  return left > 0 ? Clamp01(static_cast<float>(left / total)) : 0;
}

void ProducingItem::SetAddOnShown(Ref<ItemAddOn> addOn, bool isShown, bool smoothly, float delay) {
  // A smooth call that would change nothing is dropped, while an instant one is still applied.
  if (!addOn || (smoothly && addOn->IsShow() == isShown)) return;
  isShown ? addOn->Show(smoothly, delay) : addOn->Hide(smoothly);
}

Callback<Ref<Item>> ProducingItem::CheerLuck(bool isRare, bool isSuperRare) {
  // Captures two flags and not the producer, so it does not need a used-up generator to outlive
  // its last item. Super rare wins when both are set.
  return Unowned([isRare, isSuperRare](Ref<Item> item) {
    if (!item) return;
    if (isSuperRare) {
      item->GetGameField()->CreateSuperLuckBubble(item);
    } else if (isRare) {
      item->GetGameField()->CreateLuckBubble(item);
    }
  });
}

void ProducingItem::NudgeRoot(Vec2 direction) {
  const Vec2 target = direction.Normalized() * kNudgeDistance;
  _ltdManager.Play("move_icon", Tween::MoveLocal(_root, target, kNudgeTime).Ease(Ease::OutQuart).PingPong(2));
}

void ProducingItem::ReturnRoot() {
  _ltdManager.Play("move_icon", Tween::MoveLocal(_root, kZero, kNudgeTime).Ease(Ease::OutQuart));
}

}  // namespace game::board
