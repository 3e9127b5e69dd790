/*
 * Moves, scales, fades and turns an item, with every kind of change kept under its own string key
 * in `_ltdManager` so that a later call can cancel it by name. The immediate setters first cancel
 * what is running under their key and then write the value, while the timed ones play a tween
 * under that key. Position and overall scale can also be driven by a SoftwareAnimation, held in
 * `_saMove` and `_saScale`, so both drivers have to be stopped before a new change begins. Timed
 * moves go through BeginMove, which keeps `_isMove` and reports the end of the move to the board.
 */
#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "game/board/game_field.h"
#include "game/board/items/item.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/tweens/software_animation.h"

namespace game::board {

using shell::SoftwareAnimation;

namespace {
constexpr float kShowFromScale = 0.3f;
constexpr float kPressedScale = 0.95f;
constexpr float kPressTime = 0.1f;
constexpr float kStorageBlinkScale = 1.1f;
constexpr float kStorageBlinkTime = 0.3f;
constexpr float kNudgeDistance = 25;
constexpr float kNudgeTime = 0.5f;
constexpr int kCountNudges = 2;
}  // namespace

// The fade and the growth run side by side with the same time and delay. `onComplete` is attached
// to the growth alone, so that it does not run twice.
void Item::Show(bool smoothly, float time, float delay, Action onComplete) {
  if (smoothly) {
    SetAlpha(1, time, delay, {}, Ease::OutBack);
    // Sets the starting size at once, so during the delay the root already stands at 0.3 and the
    // tween grows it from there to 1.
    SetScaleRoot(kShowFromScale);
    SetScaleRoot(1, time, delay, onComplete, Ease::OutBack);
    return;
  }
  SetAlpha(1);
  SetScaleRoot(1);
  onComplete();
}

void Item::Hide(bool smoothly, float time, float delay, Action onComplete) {
  if (smoothly) {
    SetAlpha(0, time, delay, {}, Ease::InBack);
    SetScaleRoot(0, time, delay, onComplete, Ease::InBack);
    return;
  }
  SetAlpha(0);
  SetScaleRoot(0);
  onComplete();
}

void Item::SetAlpha(float alpha) {
  _ltdManager.TryCancelLtd("alpha");
  if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void Item::SetAlpha(float alpha, float time, float delay, Action onComplete, Ease ease) {
  // With no canvas group there is nothing to fade, so the completion runs at once, without time or
  // delay. Show and Hide pass an empty Action here, so an empty one has to be callable.
  if (!_canvasGroup) return onComplete();
  _ltdManager.Play("alpha", Tween::Alpha(_canvasGroup, alpha, time).Delay(delay).Ease(ease), onComplete);
}

// Stops a move whichever driver runs it, and lets the board end a merge hint that involves this
// item. `_isMove` is cleared by hand because the callback that would clear it belongs to the move
// being cancelled.
void Item::CancelMove() {
  _ltdManager.TryCancelLtd("move");
  TryCancelSaMove();
  if (_gameField) _gameField->TryStopHintAnimationBeforeMerge(this);
  _isMove = false;
}

// Wraps the caller's completion for a new move. CancelMove has to come first, since it resets the
// flag that the next line sets.
Action Item::BeginMove(Action onComplete) {
  CancelMove();
  _isMove = true;
  // The flag falls before `onComplete` runs, so the callback sees a resting item and may start
  // another move, which raises the flag again. The board hears of the end last.
  const auto finish = [this, onComplete] {
    _isMove = false;
    onComplete();
    if (_gameField) _gameField->OnMoveCompleteItem();
  };
  return {this, finish};
}

// Puts the arrival step in front of the caller's completion. Inside BeginMove the full order is:
// flag cleared, OnMoveCompleteToCell, `onComplete`, then OnMoveCompleteItem on the board.
Action Item::ThenArriveInCell(Action onComplete) {
  const auto arrive = [this, onComplete] {
    OnMoveCompleteToCell();
    onComplete();
  };
  return {this, arrive};
}

void Item::MoveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, Ease ease) {
  // Has to precede Play: BeginMove cancels the "move" key and would otherwise stop the tween just
  // started.
  const Action finish = BeginMove(onComplete);
  _ltdManager.Play("move", Tween::MoveLocal(this, position, time).Delay(delay).Ease(ease), finish);
}

void Item::MoveCurveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, float angle,
                                    float curveLength, Ease ease) {
  const Action finish = BeginMove(onComplete);
  // The curve is fixed now, from the present local position; a shift of the item during the delay
  // does not change it.
  const std::vector<Vec2> path =
      shell::CommonFunctions::BuildFlyCurve(Node().LocalPosition(), position, angle, curveLength);
  _ltdManager.Play("move", Tween::MoveLocalAlong(this, path, time).Delay(delay).Ease(ease), finish);
}

void Item::SAMoveLocal(Vec2 position, float time, float delay, Action onComplete, std::string_view curve) {
  const Action finish = BeginMove(onComplete);
  _saMove = SoftwareAnimation::MoveLocal(this, position, time)->SetDelay(delay)->SetCurve(curve)->SetOnComplete(finish);
}

// The centre of the cell is the local origin, so the item must already be a child of the cell it
// moves to.
void Item::MoveToCenterCell(Action onComplete) {
  const float time = GetTimeMoveByDistance(Node().LocalPosition(), kZero);
  MoveToLocalPosition(kZero, time, 0, ThenArriveInCell(onComplete), Ease::InCubic);
}

void Item::SAMoveToCenterCell(float time, float delay, Action onComplete, std::string_view curve) {
  SAMoveLocal(kZero, time, delay, ThenArriveInCell(onComplete), curve);
}

void Item::SetLocalPosition(Vec2 position) {
  CancelMove();
  Node().SetLocalPosition(position);
}

void Item::SetLocalPositionByGlobal(Vec2 position) {
  CancelMove();
  Node().SetWorldPosition(position);
}

void Item::TryCancelSaMove() {
  // The field is emptied before the cancel, so it no longer holds the old animation while that is
  // being stopped. The argument is null when none was running.
  SoftwareAnimation::CancelAnimation(std::exchange(_saMove, nullptr));
}

float Item::GetTimeMoveByDistance(Vec2 from, Vec2 to) {
  // 1000 units take 0.5 s; below 400 units the time stays at 0.2 s and above 4000 at 2 s.
  return std::clamp(Distance(from, to) / 2000, 0.2f, 2.0f);
}

float Item::GetTimeMoveByDistance2(Vec2 from, Vec2 to) {
  // A slower pace in a narrower range: 360 units take 1.2 s, anything under 240 takes 0.8 s, and
  // from 450 on it is 1.5 s.
  return std::clamp(Distance(from, to) / 300, 0.8f, 1.5f);
}

void Item::SetScale(float scale) {
  TryCancelSaScale();
  _ltdManager.TryCancelLtd("scale");
  Node().SetLocalScale(scale);
}

void Item::SetScale(float scale, float time, float delay, Action onComplete, Ease ease) {
  TryCancelSaScale();
  _ltdManager.Play("scale", Tween::Scale(this, scale, time).Delay(delay).Ease(ease), onComplete);
}

void Item::SASetScale(float scale, float time, float delay, Action onComplete, std::string_view curve) {
  TryCancelSaScale();
  // Both drivers write the same local scale, so a tween left running would fight the new
  // animation.
  _ltdManager.TryCancelLtd("scale");
  _saScale = SoftwareAnimation::LocalScale(this, kOne * scale, time)
                 ->SetDelay(delay)
                 ->SetCurve(curve)
                 ->SetOnComplete(onComplete);
}

void Item::TryCancelSaScale() {
  SoftwareAnimation::CancelAnimation(std::exchange(_saScale, nullptr));
}

void Item::SetScaleRoot(float scale) {
  // Two keys drive the scale of `_root`: this one for the press feedback and "scale_root" for
  // everything else. Both have to stop, or a press still playing would overwrite the new value.
  _ltdManager.TryCancelLtd("scale_root_click");
  _ltdManager.TryCancelLtd("scale_root");
  _root->SetLocalScale(scale);
}

void Item::SetScaleRoot(float scale, float time, float delay, Action onComplete, Ease ease) {
  _ltdManager.TryCancelLtd("scale_root_click");
  _ltdManager.Play("scale_root", Tween::Scale(_root, scale, time).Delay(delay).Ease(ease), onComplete);
}

void Item::SetScaleIcon(float scale) {
  _ltdManager.TryCancelLtd("scale_icon");
  _icon->SetLocalScale(scale);
}

void Item::SetScaleIcon(float scale, float time, float delay, Action onComplete, Ease ease) {
  _ltdManager.Play("scale_icon", Tween::Scale(_icon, scale, time).Delay(delay).Ease(ease), onComplete);
}

void Item::SetLocalEulerAnglesZ(float angle) {
  _ltdManager.TryCancelLtd("rotation");
  Node().SetLocalAngle(angle);
}

void Item::SetLocalEulerAnglesZ(float angle, float time, float delay, Action onComplete, Ease ease) {
  _ltdManager.Play("rotation", Tween::RotateLocal(this, angle, time).Delay(delay).Ease(ease), onComplete);
}

// Grows to `upScale` and then goes to `downScale`, with `time` for each half, so `onComplete` runs
// after twice `time`.
void Item::StartBlinkRoot(float downScale, float upScale, float time, Action onComplete) {
  SetScaleRoot(upScale, time, 0, {this, [=, this] { SetScaleRoot(downScale, time, 0, onComplete); }});
}

// Two blinks in a row, the second started by the end of the first: four halves of 0.3 s, 1.2 s in
// all.
void Item::BlinkInStorage() {
  const auto blinkAgain = [this] { StartBlinkRoot(1, kStorageBlinkScale, kStorageBlinkTime); };
  StartBlinkRoot(1, kStorageBlinkScale, kStorageBlinkTime, {this, blinkAgain});
}

void Item::StarHelpAnimation(Vec2 direction) {
  // Measured from the icon's resting place, not from where it is now, so that repeated nudges do
  // not add up to a drift. A unit `direction` gives a shift of 25.
  const Vec2 target = _initIconPosition + direction * kNudgeDistance;
  _ltdManager.Play("move_icon", Tween::MoveLocal(_icon, target, kNudgeTime).PingPong(kCountNudges));
}

// One trip out and back. The delay applies to the way out alone, so the whole takes `delay` plus
// twice `time`.
void Item::StarDragAnimation(Vec2 direction, float time, float delay, Ease ease) {
  const auto goBack = [=, this] {
    _ltdManager.Play("move_icon", Tween::MoveLocal(_icon, _initIconPosition, time).Ease(ease));
  };
  const Vec2 target = _initIconPosition + direction * kNudgeDistance;
  _ltdManager.Play("move_icon", Tween::MoveLocal(_icon, target, time).Delay(delay).Ease(ease), {this, goBack});
}

// Glides back to rest from wherever the icon is, under the key that the nudges use.
void Item::StopHelpAnimation() {
  _ltdManager.Play("move_icon", Tween::MoveLocal(_icon, _initIconPosition, kNudgeTime).Ease(Ease::OutQuart));
}

void Item::PlayPointerDownAnimation() {
  _ltdManager.Play("scale_root_click", Tween::Scale(_root, kPressedScale, kPressTime));
}

void Item::PlayPointerUpAnimation() {
  _ltdManager.Play("scale_root_click", Tween::Scale(_root, 1, kPressTime));
}

}  // namespace game::board
