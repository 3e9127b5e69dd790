/*
 * Places, flips, moves and fades the pointing hand and plays its gestures. Tweens run through
 * _ltdManager under one key each for moves, fades and clips, so a fade can go on during a move.
 * While a target object is set, LateTick puts the hand back on it, and this also stops any move. A
 * drag is a loop of callbacks in which Travel plays a clip on one object and then moves to the
 * other, there and back.
 */
#include "game/tutorial/tutorial_hand.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas_group.h"

namespace game::tutorial {

namespace {

// These are only keys for _ltdManager; starting and cancelling a tween must use the same one.
constexpr std::string_view kMoveLtd = "move";
constexpr std::string_view kAlphaLtd = "alpah";
constexpr std::string_view kAnimationLtd = "animation";

constexpr float kRootScale = 1.35f;
constexpr float kCellSize = 149;
constexpr float kShortMoveCells = 4;
constexpr float kShortMoveTime = 0.4f;
constexpr float kTimePerCell = 0.04f;
// How far the hand reaches from its fingertip when it presses: down, and to its side.
constexpr float kReachDown = 260;
constexpr float kReachAside = 270;

}  // namespace

REGISTER_CLASS(TutorialHand);

void TutorialHand::Describe(Fields<TutorialHand>& fields) {
  fields.Base<SortedView>();
  fields.Required("_animator", &TutorialHand::_animator);
  fields.Required("_canvasGroup", &TutorialHand::_canvasGroup);
  fields.Required("_root", &TutorialHand::_root);
}

void TutorialHand::WhenCreated() {
  _animator->SetKeepStateWhileDisabled(true);
}

void TutorialHand::LateTick() {
  TryUpdatePositionByTargetObject();
}

void TutorialHand::TryUpdatePositionByTargetObject() {
  // SetGlobalPosition cancels the move tween, so no move gets anywhere while a target is set.
  // Travel clears the target before it moves for this reason.
  if (_targetObject) SetGlobalPosition(_targetObject->WorldPosition());
}

void TutorialHand::Fade(float alpha, bool smoothly, float delay, Action onComplete) {
  if (smoothly) {
    _ltdManager.Play(kAlphaLtd, Tween::Alpha(_canvasGroup, alpha, kFadeTime).Delay(delay), onComplete);
  } else {
    // A fade still running would overwrite the alpha set below. The delay plays no part on this
    // path, and the completion runs before the method returns.
    _ltdManager.TryCancelLtd(kAlphaLtd);
    _canvasGroup->SetAlpha(alpha);
    onComplete();
  }
}

void TutorialHand::SetLocalPosition(Vec2 position) {
  // Otherwise a running move would carry the hand away from its new place.
  StopAllAnimations();
  Node().SetLocalPosition(position);
}

void TutorialHand::SetGlobalPosition(Vec2 position) {
  StopAllAnimations();
  Node().SetWorldPosition(position);
}

void TutorialHand::SetScaleY(int scale) {
  // Only y changes: 1 gives 1.35 and -1 gives -1.35. The sign of x belongs to KeepOnScreen.
  _root->SetLocalScale({_root->LocalScale().x, static_cast<float>(scale) * kRootScale});
}

void TutorialHand::KeepOnScreen(std::initializer_list<Vec2> places) {
  // The places are measured from the middle of the screen. On one of 1080 by 1920 the edge is
  // (540, 960), so a place is too low below y = -700, and too near the side below x = -270 for an
  // upright hand or above x = 270 for a mirrored one.
  const Vec2 edge = Screen::Size() / 2.0f;
  const auto isAnyBeyond = [&](auto isBeyond) { return std::ranges::any_of(places, isBeyond); };
  const bool isTooLow = isAnyBeyond([&](Vec2 place) { return place.y < kReachDown - edge.y; });
  Vec2 scale = _root->LocalScale();
  // The sign of x is set anew on each call, whereas y below is turned from its present side, so
  // SetScaleY has to come first.
  scale.x = isTooLow ? -std::abs(scale.x) : std::abs(scale.x);
  // Upright, it reaches in from the left.
  const bool isUpright = scale.y > 0;
  const float reach = isUpright ? kReachAside - edge.x : edge.x - kReachAside;
  if (isAnyBeyond([&](Vec2 place) { return isUpright ? place.x < reach : place.x > reach; })) scale.y = -scale.y;
  _root->SetLocalScale(scale);
}

float TutorialHand::GetTimeToMove(Vec2 pointA, Vec2 pointB) {
  // Three cells, or 447 units, take 0.4; ten cells take 0.4 + 10 * 0.04 = 0.8.
  const float cells = Distance(pointA, pointB) / kCellSize;
  return cells < kShortMoveCells ? kShortMoveTime : kShortMoveTime + kTimePerCell * cells;
}

void TutorialHand::MoveToLocalPosition(Vec2 position, float delay, Action onComplete, Action onStart, Ease easing) {
  // The distance is measured now, before the delay, so the time does not follow later changes of
  // place.
  const float time = GetTimeToMove(Node().LocalPosition(), position);
  _ltdManager.Play(kMoveLtd, Tween::MoveLocal(this, position, time).OnStart(onStart).Delay(delay).Ease(easing),
                   onComplete);
}

void TutorialHand::MoveToGlobalPosition(Vec2 position, float time, float delay, Action onComplete, Action onStart,
                                        Ease easing) {
  _ltdManager.Play(kMoveLtd, Tween::Move(this, position, time).OnStart(onStart).Delay(delay).Ease(easing), onComplete);
}

// Despite its name it stops only the move; fades and clips go on.
void TutorialHand::StopAllAnimations() {
  _ltdManager.TryCancelLtd(kMoveLtd);
}

void TutorialHand::PlayAnimation(const std::string& nameAnimation, bool smoothly, float delay, Action onComplete) {
  // A trigger left over from an earlier gesture could otherwise start its clip now.
  _animator->ResetTriggers();
  const auto play = [=, this] {
    if (smoothly) {
      _animator->SetTrigger(nameAnimation);
      // The completion waits for the length of the clip, while the branch below calls it at once.
      _ltdManager.Play(kAnimationLtd, Tween::DelayedCall(this, _animator->ClipLength(nameAnimation), onComplete));
    } else {
      _animator->Play(nameAnimation);
      onComplete();
    }
  };
  _ltdManager.Play(kAnimationLtd, Tween::DelayedCall(this, delay, {this, play}));
}

void TutorialHand::PlayDragAnimation(Ref<SceneObject> itemA, Ref<SceneObject> itemB, float delay,
                                     Action startDragAnimation, Action endDragAnimation, Action onItemsNull) {
  // Tested at the start of every round; itemA is tested before the way back.
  if (!itemB) return onItemsNull();
  const auto repeat = [=, this] {
    endDragAnimation();
    // Later rounds start without the delay, which holds only for the first.
    PlayDragAnimation(itemA, itemB, 0, startDragAnimation, endDragAnimation, onItemsNull);
  };
  const auto comeBack = [=, this] {
    if (!itemA) return onItemsNull();
    Travel(itemB, itemA, "up", 0, {}, {this, repeat});
  };
  Travel(itemA, itemB, "down", delay, startDragAnimation, {this, comeBack});
}

void TutorialHand::Travel(Ref<SceneObject> from, Ref<SceneObject> to, const std::string& clip, float delay,
                          Action onStart, Action onComplete) {
  // Under its goal, it arrives there even if that moves.
  SetParent(to);
  // The hand already hangs under its goal, so following `from` is what keeps it there while the
  // clip plays.
  SetTargetObject(from);
  const auto move = [=, this] {
    SetTargetObject(nullptr);
    MoveToLocalPosition(kZero, delay, onComplete, onStart, Ease::OutCubic);
  };
  PlayAnimation(clip, true, delay, {this, move});
}

}  // namespace game::tutorial
