/*
 * Builds the kinds of tween from a few templates and helpers. Each passes TweenState::Start a
 * function that, when run, returns a writer, and the writer turns a share of the way into a value
 * and sets it. Property and axis tweens read their start value in that function, while paths and
 * plain values have theirs from the caller. Shares outside 0 to 1 are carried through unclamped,
 * for eases that overshoot.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/animation/animation_loop.h"
#include "engine/animation/tween_state.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

using Writer = TweenState::Writer;

constexpr size_t kPointsPerCurve = 4;

// Interpolation alone may miss the end by a rounding error.
template <class T>
T Between(T from, T to, float share) {
  // The comparison is exact on purpose: a share slightly beyond 1 must still overshoot.
  return share == 1 ? to : LerpUnclamped(from, to, share);
}

// The owner holds the property and may be a component, whereas the target is the object that the
// tween is filed under. `from` is read inside the outer function, so a change made during the
// delay still counts.
template <class Owner, class T>
Tween TweenProperty(NodeRef target, Ref<Owner> owner, T (Owner::*get)() const, void (Owner::*set)(T), T to,
                    float time) {
  return TweenState::Start(target, time,
                           {owner, [=]() -> Writer {
                              const T from = ((*owner).*get)();
                              return {owner, [=](float share) { ((*owner).*set)(Between(from, to, share)); }};
                            }});
}

// For properties of the object itself, which is then both target and owner.
template <class T>
Tween TweenPose(NodeRef target, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T to, float time) {
  return TweenProperty<SceneObject>(target, target, get, set, to, time);
}

// The other axis is left to whoever else moves it.
Tween TweenAxis(NodeRef target, Vec2 (SceneObject::*get)() const, void (SceneObject::*set)(Vec2), int axis, float to,
                float time) {
  const auto begin = [=]() -> Writer {
    const float from = ((*target).*get)()[axis];
    return Unowned([=](float share) {
      // Reads the whole vector again at every step and replaces one axis. Keeping the vector from
      // the start would undo what another tween does to the other axis.
      Vec2 value = ((*target).*get)();
      value[axis] = Between(from, to, share);
      ((*target).*set)(value);
    });
  };
  return TweenState::Start(target, time, Unowned(begin));
}

// For writers that need no start value: the outer function just hands over the finished writer.
Tween TweenShare(Ref<const Object> owner, float time, Writer write) {
  return TweenState::Start(owner, time, Unowned([write] { return write; }));
}

// Both ends are fixed when the tween is made, so `apply` receives values that do not depend on any
// object's state.
template <class T>
Tween TweenValue(Ref<const Object> owner, T from, T to, float time, Callback<T> apply) {
  return TweenShare(owner, time, Unowned([=](float share) { apply(Between(from, to, share)); }));
}

// Each curve takes an equal share. Past either end the outermost curve is carried on, for the eases that overshoot.
Vec2 PointOnPath(const std::vector<Vec2>& path, float share) {
  // Two curves and a share of 0.75 give position 1.5: the second curve, points 4 to 7, at t = 0.5.
  const int curves = static_cast<int>(path.size() / kPointsPerCurve);
  const float position = share * static_cast<float>(curves);
  // At a share of 1 the position equals the number of curves. The clamp keeps the last curve with
  // t = 1, where the formula yields its end point exactly. A share of 1.1 on two curves gives t =
  // 1.2 there. At least one curve must exist, which TweenAlong checks.
  const int index = std::clamp(FloorToInt(position), 0, curves - 1);
  const float t = position - static_cast<float>(index);
  const float u = 1 - t;
  const Vec2* points = &path[static_cast<size_t>(index) * kPointsPerCurve];
  return points[0] * (u * u * u) + points[1] * (3 * u * u * t) + points[2] * (3 * u * t * t) + points[3] * (t * t * t);
}

Tween TweenAlong(NodeRef target, void (SceneObject::*set)(Vec2), std::vector<Vec2> path, float time) {
  // Throws in the call that makes the tween, before anything is started, so PointOnPath can rely
  // on whole curves.
  if (path.empty() || path.size() % kPointsPerCurve != 0)
    throw std::invalid_argument("a path needs four points a curve");
  // The path sets the start: the object jumps to its first point at the first step if it stands
  // elsewhere.
  return TweenShare(target, time,
                    Unowned([=, path = std::move(path)](float share) { ((*target).*set)(PointOnPath(path, share)); }));
}

}  // namespace

Tween Tween::Move(NodeRef target, Vec2 worldPosition, float time) {
  return TweenPose<Vec2>(target, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, worldPosition, time);
}

// Can run together with MoveY on the same object, each with its own time and ease.
Tween Tween::MoveX(NodeRef target, float worldX, float time) {
  return TweenAxis(target, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, 0, worldX, time);
}

Tween Tween::MoveY(NodeRef target, float worldY, float time) {
  return TweenAxis(target, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, 1, worldY, time);
}

Tween Tween::MoveLocal(NodeRef target, Vec2 position, float time) {
  return TweenPose<Vec2>(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, time);
}

Tween Tween::MoveLocalX(NodeRef target, float x, float time) {
  return TweenAxis(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, x, time);
}

Tween Tween::MoveLocalY(NodeRef target, float y, float time) {
  return TweenAxis(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, y, time);
}

Tween Tween::Scale(NodeRef target, Vec2 scale, float time) {
  return TweenPose<Vec2>(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, time);
}

// Leaves the y scale alone, so it can overlap with ScaleY; Scale writes both axes and would fight
// with either.
Tween Tween::ScaleX(NodeRef target, float x, float time) {
  return TweenAxis(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, 0, x, time);
}

Tween Tween::ScaleY(NodeRef target, float y, float time) {
  return TweenAxis(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, 1, y, time);
}

Tween Tween::MoveAlong(NodeRef target, std::vector<Vec2> worldPath, float time) {
  return TweenAlong(target, &SceneObject::SetWorldPosition, std::move(worldPath), time);
}

Tween Tween::MoveLocalAlong(NodeRef target, std::vector<Vec2> path, float time) {
  return TweenAlong(target, &SceneObject::SetLocalPosition, std::move(path), time);
}

// The angle is interpolated as a plain number, with no search for the short way: from 350 to 10 it
// turns back through 340 degrees.
Tween Tween::Rotate(NodeRef target, float worldAngle, float time) {
  return TweenPose(target, &SceneObject::WorldAngle, &SceneObject::SetWorldAngle, worldAngle, time);
}

Tween Tween::RotateLocal(NodeRef target, float angle, float time) {
  return TweenPose(target, &SceneObject::LocalAngle, &SceneObject::SetLocalAngle, angle, time);
}

Tween Tween::Alpha(NodeRef target, float alpha, float time) {
  // Without a target the result is an empty handle, on which the chained setters do nothing.
  if (!target) return {};
  // Decided when the tween is made, not when its delay ends: a CanvasGroup added later is not
  // picked up. With a group present, the graphic's own alpha stays as it is.
  if (const Ref<CanvasGroup> group = target->Get<CanvasGroup>()) {
    return TweenProperty(target, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, time);
  }
  const Ref<Graphic> graphic = target->Get<Graphic>();
  if (!graphic) throw std::invalid_argument(target->Path() + " has nothing to fade");
  // The component owns the property, but the object is the target, so Tween::CancelAll on the
  // object finds this tween too.
  return TweenProperty(target, graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, time);
}

Tween Tween::Value(NodeRef target, float from, float to, float time, Callback<float> apply) {
  return TweenValue(target, from, to, time, std::move(apply));
}

Tween Tween::Value(NodeRef target, Vec2 from, Vec2 to, float time, Callback<Vec2> apply) {
  return TweenValue(target, from, to, time, std::move(apply));
}

Tween Tween::Value(NodeRef target, Color from, Color to, float time, Callback<Color> apply) {
  return TweenValue(target, from, to, time, std::move(apply));
}

// With no object to belong to, the tween takes the run's animation loop as its target.
Tween Tween::Value(float from, float to, float time, Callback<float> apply) {
  return TweenValue(PerRun<AnimationLoop>(), from, to, time, std::move(apply));
}

// Has nothing to write, so the start function is empty. The action takes the completion slot:
// chaining another OnComplete to the returned handle replaces it, and a plain Cancel drops the
// call.
Tween Tween::DelayedCall(NodeRef target, float time, Action action) {
  return TweenState::Start(target, time, {}).OnComplete(std::move(action));
}

Tween Tween::DelayedCall(float time, Action action) {
  return TweenState::Start(PerRun<AnimationLoop>(), time, {}).OnComplete(std::move(action));
}

}  // namespace engine
