/*
 * Plays a chain of three steps, each started by the end of the one before: the star grows in,
 * flies to the target, then shrinks and is destroyed. The lambdas are written in reverse order
 * because each captures the next. `onArrive` is due 0.3 + 0.4 = 0.7 seconds after the call.
 */
#include "game/orders/strip/star_flight.h"

#include "engine/assets/assets.h"
#include "game/orders/strip/event_item.h"
#include "game/orders/views/view_helpers.h"
#include "game/ui/items/game_item.h"

namespace game::orders {
namespace {

constexpr std::string_view kStarPath = "Scene/Screens/Game/Events/Academy/Star";
constexpr int kStarOrder = 10;
constexpr float kAppearTime = 0.3f;
constexpr float kFlyTime = 0.4f;
constexpr float kFlyAngle = 90;
constexpr float kShrinkTime = 0.4f;

}  // namespace

void PlayStarFlight(const EventItem& button, Ref<SceneObject> target, Vec2 start, float trailTime, Action onArrive) {
  // Parented to the target, so the flight to local position zero ends on it.
  const Ref<ui::GameItem> star = Assets::Instantiate<ui::GameItem>(kStarPath, target);
  const auto arrive = [star, trailTime, onArrive] {
    onArrive();
    star->DisableTrail(trailTime);
    star->SetScale({}, kShrinkTime, 0, {star, [star] { Destroy(star->Node()); }});
  };
  const auto fly = [star, arrive] {
    star->EnableTrail();
    star->MoveCurveToLocalPosition({}, kFlyTime, 0, {star, arrive}, {}, kFlyAngle, kFlyCurveLength, Ease::OutQuart);
  };
  star->SetGlobalPosition(start);
  star->SetSortingLayerAndOrder(button.GetSortingLayer(), button.GetSortingOrder() + kStarOrder);
  star->SetAlpha(0);
  star->SetScale({});
  star->SetAlpha(1, kAppearTime, 0, {}, Ease::OutBack);
  // Only the scale tween carries the next step; the fade runs beside it for the same time.
  star->SetScale(kOne, kAppearTime, 0, {star, fly}, Ease::OutBack);
}

}  // namespace game::orders
