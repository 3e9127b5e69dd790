/*
 * Keeps the star counter in step with the profile and animates payments. The count is drawn once
 * without animation and then on each change the profile announces. A payment is shown by clones of
 * the panel's own star icon, which fly to another object one after another, and the caller's
 * completion runs when the last has landed.
 */
#include "game/castle/interface/star_panel.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/after_all.h"
#include "game/ui/items/game_item.h"

namespace game::castle {
namespace {

constexpr int kStarsPerIcon = 10;
constexpr int kMaxIcons = 10;
constexpr float kIconInterval = 0.1f;
constexpr float kFlightTime = 1;
constexpr float kFlightGrowth = 1.3f;
constexpr float kFlightSpin = -360;
constexpr float kCurveAngle = -90;
constexpr float kCurveLength = 0.2f;
constexpr int kFlightOrder = 999;
constexpr float kTrailFadeTime = 1;
constexpr float kBlinkDelta = -0.1f;
constexpr float kBlinkTime = 0.1f;

}  // namespace

REGISTER_CLASS(StarPanel);

void StarPanel::Describe(Fields<StarPanel>& fields) {
  fields.Base<CurrencyPanel>();
  fields.Required("_starItem", &StarPanel::_starItem);
  fields.Required("_starDummy", &StarPanel::_starDummy);
}

void StarPanel::Init() {
  UpdateCountStar(false);
  Player().OnChangeStarCount.Add({this, &StarPanel::UpdateCountStar});
}

void StarPanel::UpdateCountStar(bool smoothly) {
  ShowCount(Player().GetCountStar(), smoothly);
}

void StarPanel::PlayBlink() {
  _starItem->PlayBlink(kBlinkDelta, kBlinkTime);
}

float StarPanel::StartFlyStar(Ref<SceneObject> parent, int count, Action onComplete) {
  // One icon stands for ten stars, within 1 to 10 icons: 35 stars give 3, 4 stars still give 1,
  // and 250 give 10.
  const int icons = std::clamp(count / kStarsPerIcon, 1, kMaxIcons);
  const Action onArrival = shell::AfterAll(static_cast<size_t>(icons), std::move(onComplete));
  for (int i = 0; i < icons; ++i) FlyStar(parent, static_cast<float>(i) * kIconInterval, onArrival);
  // With 3 icons the last leaves at 0.2 seconds and lands at 1.2; the value returned is 1.3, one
  // interval more.
  return static_cast<float>(icons) * kIconInterval + kFlightTime;
}

void StarPanel::FlyStar(Ref<SceneObject> parent, float delay, Action onArrival) {
  const Ref<ui::GameItem> star = _starItem->CloneItem();
  // On landing the icon turns invisible, but its node lives one more second so that the trail can
  // fade out. The arrival is reported at once, without waiting for the fade.
  const auto land = [star, onArrival] {
    star->SetAlpha(0);
    star->DisableTrail(kTrailFadeTime);
    star->Delay(kTrailFadeTime, Unowned([star] { Destroy(Ref<SceneObject>(star->Node())); }));
    onArrival();
  };
  // The flight ends at zero in local space, so the parent decides the target and must be set
  // before the move.
  star->SetParent(parent);
  star->SetSortingOrder(kFlightOrder);
  star->SetScale(star->Node().LocalScale() * kFlightGrowth, kFlightTime, delay);
  star->EnableTrail();
  star->RotateLocalEulerAnglesZ(kFlightSpin, kFlightTime, delay, {}, Ease::InCubic);
  star->MoveCurveToLocalPosition(
      kZero, kFlightTime, delay, {star, land}, [] { shell::PlayCue("fly_items_from_task"); }, kCurveAngle, kCurveLength,
      Ease::InCubic);
}

void StarPanel::SetSortingLayer(std::string_view layer) {
  CurrencyPanel::SetSortingLayer(layer);
  _starItem->SetSortingLayer(layer);
}

void StarPanel::SetSortingOrder(int order) {
  CurrencyPanel::SetSortingOrder(order);
  _starItem->SetSortingOrder(order + 1);
}

}  // namespace game::castle
