/*
 * Creates a row of token icons on a parent, sends each to a stop on a ring round it, and from
 * there to the target, where it fades and is destroyed. One delayed call carries the caller's
 * completion for the whole group, and the tokens share a counter that triggers it early.
 */
#include "game/board/items/token_flight.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/common_functions.h"
#include "game/ui/items/item_fly_fx.h"

namespace game::board {

namespace {

constexpr int kOrderStep = 10;
constexpr float kTimeBetweenTokens = 0.05f;
constexpr float kFanAngle = 72;
constexpr float kMinFanRadius = 50;
constexpr float kMaxFanRadius = 100;
constexpr float kFanTime = 0.5f;
constexpr float kRescaleTime = 0.3f;
constexpr float kFlightTime = 0.8f;
constexpr float kCurveAngle = -90;
constexpr float kCurveLength = 0.2f;
// No flight across the screen takes this long.
constexpr float kLongestFlight = 4;

void FlyToTarget(Ref<ui::ItemFlyFx> token, Ref<SceneObject> anchor, float scale, Action onFaded) {
  // Without an anchor the token stays under its launch parent, and `kZero` below is then that
  // parent's origin.
  if (anchor) token->SetParent(anchor);
  token->SetScale(kOne * scale, kRescaleTime, 0, {}, Ease::OutExpo);
  shell::PlayCue("fly_items_from_task");
  // The move returns its duration, which becomes the length of the fade, so token and flight end
  // together.
  const float time =
      token->MoveCurveToLocalPosition(kZero, kFlightTime, 0, {}, {}, kCurveAngle, kCurveLength, Ease::InOutSine);
  const auto finish = [token, onFaded] {
    Destroy(token->Node());
    onFaded();
  };
  token->SetAlpha(0, time, 0, Unowned(finish), Ease::InBack);
}

}  // namespace

void TokenFlight::Launch(Ref<SceneObject> parent, Action onArrived) const {
  if (count <= 0) return;
  // The call belongs to no view, and the last token only brings it forward.
  const Tween arrival =
      Tween::DelayedCall(delay + kLongestFlight + static_cast<float>(count) * kTimeBetweenTokens, onArrived);
  // The counter is shared by all copies of this action. With five tokens it falls from 5 to 0, and
  // the fifth fade brings the call forward.
  const Action onFaded = Unowned([arrival, inFlight = std::make_shared<int>(count)] {
    if (--*inFlight == 0) arrival.Cancel(true);
  });

  for (int i = 0; i < count; ++i) {
    const Ref<ui::ItemFlyFx> token = Assets::Instantiate<ui::ItemFlyFx>(path, parent);
    token->Node().SetTag("IgnoreMask");
    token->SetSortingLayerAndOrder(target.layer, target.order + kOrderStep);
    token->SetLocalPosition(kZero);
    token->SetScale(kZero);
    token->SetAlpha(0);

    const float start = static_cast<float>(i) * kTimeBetweenTokens;
    const float radius = Random::Cosmetic().Range(kMinFanRadius, kMaxFanRadius);
    // Steps of 72 degrees put five tokens evenly round the circle; the sixth repeats the first
    // angle, and the random radius between 50 and 100 helps to keep them apart.
    const Vec2 stop = shell::CommonFunctions::CalculatePointB(kZero, radius, kFanAngle * static_cast<float>(i + 1));
    // The needed members are copied, because the flight goes on after Launch has returned and this
    // struct may be gone.
    const auto flyOn = [=, anchor = target.anchor, scale = arrivalScale] {
      FlyToTarget(token, anchor, scale, onFaded);
    };
    token->SetAlpha(1, kFanTime, start, {}, Ease::OutExpo);
    token->SetScale(kOne * scale, kFanTime, start, {}, Ease::OutExpo);
    token->PlayRotation(turns, start);
    // The token appears at `start` but leaves after `delay` more. The third one, with a delay of
    // 0.5, shows at 0.1 s and moves at 0.6 s.
    token->MoveCurveToLocalPosition(stop, kFanTime, start + delay, Unowned(flyOn), {}, kCurveAngle, kCurveLength,
                                    Ease::OutExpo);
  }
}

}  // namespace game::board
