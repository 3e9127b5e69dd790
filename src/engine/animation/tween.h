#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/node_ref.h"

namespace engine {

struct TweenState;

// A handle to a value on its way from here to there. The static functions start one; the chained setters shape it
// before its first step:
//
//   Tween::Scale(_icon, 1, 0.3f).Delay(0.1f).Ease(Ease::OutBack).OnComplete({this, [this] { Unlock(); }});
//
// A tween belongs to its target: it goes on while that is inactive and dies with it, without calling back. It reads
// its start value when its delay ends, and never completes inside the call that started it, however short it is.
// Dropping a handle stops nothing. A handle whose tween is over is false and ignores everything, so a field that holds
// one needs no clearing: `_moveLtd.Cancel()` is always safe.
class Tween {
 public:
  Tween() = default;

  static Tween Move(NodeRef target, Vec2 worldPosition, float time);
  static Tween MoveX(NodeRef target, float worldX, float time);
  static Tween MoveY(NodeRef target, float worldY, float time);
  static Tween MoveLocal(NodeRef target, Vec2 position, float time);
  static Tween MoveLocalX(NodeRef target, float x, float time);
  static Tween MoveLocalY(NodeRef target, float y, float time);

  // Along cubic Bezier curves, given as groups of four points: start, two control points, end.
  static Tween MoveAlong(NodeRef target, std::vector<Vec2> worldPath, float time);
  static Tween MoveLocalAlong(NodeRef target, std::vector<Vec2> path, float time);

  static Tween Scale(NodeRef target, Vec2 scale, float time);
  static Tween Scale(NodeRef target, float scale, float time) { return Scale(target, Vec2{scale, scale}, time); }
  static Tween ScaleX(NodeRef target, float x, float time);
  static Tween ScaleY(NodeRef target, float y, float time);

  // From the present angle, read as 0..360, to exactly this one: -360 is a full turn, not a short cut.
  static Tween Rotate(NodeRef target, float worldAngle, float time);
  static Tween RotateLocal(NodeRef target, float angle, float time);

  // The alpha of the object's CanvasGroup or, when it has none, of its graphic.
  static Tween Alpha(NodeRef target, float alpha, float time);

  // Hands the value to `apply` at every step.
  static Tween Value(NodeRef target, float from, float to, float time, Callback<float> apply);
  static Tween Value(NodeRef target, Vec2 from, Vec2 to, float time, Callback<Vec2> apply);
  static Tween Value(NodeRef target, Color from, Color to, float time, Callback<Color> apply);
  static Tween Value(float from, float to, float time, Callback<float> apply);

  // A tween that only waits: `time` is its duration and `action` its completion. The form without a target outlives
  // every scene.
  static Tween DelayedCall(NodeRef target, float time, Action action = {});
  static Tween DelayedCall(float time, Action action);

  // Cancels every tween and delayed call of the object, but not those of its children.
  static void CancelAll(NodeRef target, bool complete = false);
  static bool IsTweening(NodeRef target);

  Tween Delay(float seconds) const;
  Tween Ease(engine::Ease ease) const;
  Tween UnscaledTime() const;

  // There and back again that many times, each way taking the tween's time; kForever never completes.
  Tween PingPong(int roundTrips = kForever) const;
  static constexpr int kForever = -1;

  Tween OnStart(Action action) const;   // when the delay ends
  Tween OnUpdate(Action action) const;  // after every step, the last included
  // Once the target value is set exactly and the handle has turned false.
  Tween OnComplete(Action action) const;

  // Stops where it is. With `complete`, the completion runs inside this call.
  void Cancel(bool complete = false) const;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

  // In seconds; all 0 once the tween is over. Elapsed does not count the delay.
  float Duration() const;
  float DelayTime() const;
  float Elapsed() const;
  void SetDuration(float seconds) const;

 private:
  friend struct TweenState;
  explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

  std::weak_ptr<TweenState> _state;
};

}  // namespace engine
