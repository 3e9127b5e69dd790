/*
 * Shows how many stars an order pays and, when they are taken, sends the star to the star panel.
 * PlayTakeAnimation detaches the star from the view and chains the steps through callbacks: the
 * blink, then FlyToStarPanel, then Land, which fades the star and destroys it. A timer on the
 * player runs beside that chain and announces the new star count.
 */
#include "game/orders/views/star_reward_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/interface/star_panel.h"
#include "game/orders/views/view_helpers.h"
#include "game/profile/user.h"
#include "game/shell/screens/main_screen.h"
#include "game/ui/items/game_item.h"

namespace game::orders {

namespace {

constexpr int kStarOrder = 2;
constexpr int kOverPanelOrder = 7;
constexpr float kBlinkDelta = -0.1f;
constexpr float kBlinkTime = 0.1f;
constexpr float kFlyAngle = -90;
constexpr float kFadeTime = 0.1f;
constexpr float kTrailTime = 1;

void Land(Ref<ui::GameItem> star) {
  star->SetAlpha(0, kFadeTime, 0, {}, Ease::InCubic);
  // The node is destroyed when the trail is done rather than after the shorter fade, which would
  // cut the trail off.
  star->DisableTrail(kTrailTime, {star, [star] { Destroy(star->Node()); }});
}

void FlyToStarPanel(Ref<ui::GameItem> star, float time) {
  const Ref<castle::StarPanel> panel = CastleHud().StarPanel();
  // The parent changes first, because the flight's target of {} is a local position and has to
  // mean the dummy's own place.
  star->SetParent(panel->StarDummy());
  star->SetSortingLayerAndOrder(panel->GetSortingLayer(), panel->GetSortingOrder() + kOverPanelOrder);
  star->EnableTrail();
  star->RotateLocalEulerAnglesZ(-360, time, 0, {}, Ease::OutQuart);
  star->SetScale(kOne, time, 0, {}, Ease::OutQuart);
  star->MoveCurveToLocalPosition({}, time, 0, {star, [star] { Land(star); }}, {}, kFlyAngle, kFlyCurveLength,
                                 Ease::OutQuart);
}

}  // namespace

REGISTER_CLASS(StarRewardItem);

void StarRewardItem::Describe(Fields<StarRewardItem>& fields) {
  fields.Base<SortedView>();
  fields.Required("_starItem", &StarRewardItem::_starItem);
  fields.Required("_countText", &StarRewardItem::_countText);
}

void StarRewardItem::SetCount(int count) {
  _countText->SetText(std::to_string(count));
  Layout::RebuildNow(Node());
}

void StarRewardItem::PlayTakeAnimation(float time) {
  // From here on the star is on its own, and no longer follows this view's place in the drawing order.
  const Ref<ui::GameItem> star = std::exchange(_starItem, nullptr);
  star->PlayBlink(kBlinkDelta, kBlinkTime, 0, {}, {star, [=] { FlyToStarPanel(star, time); }});
  // The label must catch up, whatever becomes of the star.
  const Ref<profile::User> user = Player();
  // The blink is allowed its time twice, so with a flight of 0.8 s the count is announced after
  // 0.2 + 0.8 = 1 s, about when the star lands.
  Tween::DelayedCall(2 * kBlinkTime + time, {user, [user] { user->WasChangeStarCount(true); }});
}

void StarRewardItem::SetSortingLayer(std::string_view layer) {
  RewardItem::SetSortingLayer(layer);
  // Empty once the star has been taken.
  if (_starItem) _starItem->SetSortingLayer(layer);
}

void StarRewardItem::SetSortingOrder(int order) {
  RewardItem::SetSortingOrder(order);
  if (_starItem) _starItem->SetSortingOrder(order + kStarOrder);
}

}  // namespace game::orders
