/*
 * Builds the climb of the balloon dialog and moves the view over it. `BuildFlags` has to run
 * before `BuildWall`, which measures the flags to choose the height of the wall, the content and
 * the scroll limits. After that the points taken, read from the profile, set the filled bar, the
 * character and the flags. Scrolls to a point and swipes both end in `SetContentOffset`, which
 * keeps the content within its limits and moves the background along.
 */
#include "game/side_events/balloon/balloon_adventure_dialog.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/shell/log.h"
#include "game/side_events/balloon/ballon_adventure_character.h"
#include "game/side_events/balloon/ballon_adventure_flag.h"
#include "game/side_events/balloon/balloon_adventure.h"
#include "game/side_events/balloon/balloon_adventure_settings.h"
#include "game/ui/animation/transition.h"

namespace game::side_events {
namespace {

using shell::RectTransformExtensions::SetAnchoredPositionY;
using shell::RectTransformExtensions::SetSizeY;

// The slide after a swipe, in units a frame.
constexpr float kSlideSpeed = 10;
// Applied once a frame, so the speed goes 10, 9.5, 9.025 and so on. It would never reach 0 by
// itself; below `kSlideStopSpeed` it is cut off, after 90 frames and about 188 units for a
// straight vertical swipe.
constexpr float kSlideDecay = 0.95f;
constexpr float kSlideStopSpeed = 0.1f;

int PointsTaken() {
  return Player().BalloonAdventure().currentPoint;
}

// The size follows newly added children only once the layout is rebuilt, so it must not be read
// without this step.
float LaidOutHeight(SceneObject& container) {
  Layout::RebuildNow(container);
  return container.Size().y;
}

}  // namespace

// Both containers list from the top down, and their first child stays first.
void BalloonAdventureDialog::BuildFlags() {
  for (int point = 1; const auto& reward : BalloonAdventure::GetBalloonAdventureSettings().GetRewardSettings()) {
    const Ref<BallonAdventureFlag> flag = Instantiate(_flagPrefab, _flagContainer);
    flag->Init(point++, reward);
    // Each new flag goes in above the one before: after three rewards the order is first child, 3,
    // 2, 1. `_flags` keeps the order of the points instead.
    flag->Node().SetSiblingIndex(1);
    _flags.push_back(flag);
  }
}

void BalloonAdventureDialog::BuildWall() {
  Instantiate(_wallTopPrefab, _wallContainer);
  Instantiate(_wallBottomPrefab, _wallContainer);
  const float flagsHeight = LaidOutHeight(*_flagContainer);
  // Middle pieces are added until the wall is taller than the flags. With flags of 1000, ends of
  // 300 together and middles of 200, the height goes 300, 500, 700, 900, 1100, so four are added.
  while (LaidOutHeight(*_wallContainer) <= flagsHeight)
    Instantiate(_wallMiddlePrefab, _wallContainer)->SetSiblingIndex(1);

  const float height = _wallContainer->Size().y;
  SetSizeY(_content, height);
  SetSizeY(_trackConatiner, height);
  // The offset at which the top of the climb is in view: a mask of 800 over a wall of 2000 gives
  // -1200. A wall shorter than the mask gives 0, which stops scrolling and keeps the bounds of the
  // later clamps in order.
  _minYContentPosition = std::min(0.0f, _mask->Size().y - height);
  _minYBackgroundPosition = _mask->Size().y - _background->Size().y;
}

// Points count from 1, so point 1 is `_flags[0]`. A point outside the list is reported and
// answered with the last flag.
Ref<BallonAdventureFlag> BalloonAdventureDialog::GetFlagByPoint(int point) const {
  if (point >= 1 && point <= std::ssize(_flags)) return _flags[static_cast<size_t>(point - 1)];
  shell::Log::Assert("[BalloonAdventureDialog] No flag for point {}", point);
  return _flags.at(_flags.size() - 1);
}

float BalloonAdventureDialog::GetFlagHeight(int point, const SceneObject& space) const {
  // Goes through the world position because the bar, the character and the content each measure
  // from an origin of their own.
  return space.ToLocal(GetFlagByPoint(point)->Node().WorldPosition()).y;
}

void BalloonAdventureDialog::UpdateProgress(bool smoothly, float time, Action onComplete) {
  _progressText->SetText(fmt::format("{}/{}", PointsTaken(), _flags.size()));
  const float height = PointsTaken() > 0 ? GetFlagHeight(PointsTaken(), *_progressFilled) : 0;
  const auto resize = [this](float value) { SetSizeY(_progressFilled, value); };
  // Starts from the height the bar has now, so an update in the middle of another goes on from
  // there.
  ui::Transition{smoothly, time, 0, Ease::InOutCubic}.Value(_sizeLtd, this, _progressFilled->Size().y, height,
                                                            {this, resize}, std::move(onComplete));
}

void BalloonAdventureDialog::MoveCharacterToCurrentPoint(bool smoothly, float time, Action onComplete) {
  _character->SetCurrentPoint(PointsTaken());
  // A local position counts from the parent, so the flag is measured in the parent's space. Before
  // the first point the character stands at its start marker.
  const float y = PointsTaken() > 0 ? GetFlagHeight(PointsTaken(), *_character->Node().Parent())
                                    : _startPositionCharacter->LocalPosition().y;
  if (smoothly) return _character->MoveToLocalYPosition(y, time, 0, std::move(onComplete));
  _character->SetLocalYPosition(y);
  // The instant move has no tween to report its end, so the callback runs here.
  onComplete();
}

void BalloonAdventureDialog::UpdateIndicatorFlags() {
  for (const Ref<BallonAdventureFlag>& flag : _flags) {
    const bool isCompleted = flag->Point() <= PointsTaken();
    // Flags already in the right state are left alone.
    if (flag->IsCompleted() != isCompleted) flag->UpdateCompleteStateFlag(isCompleted, 0);
  }
}

void BalloonAdventureDialog::UpdateRewardState() {
  for (const Ref<BallonAdventureFlag>& flag : _flags) flag->UpdateStateReward(flag->Point() <= PointsTaken());
}

// ---- Scrolling

void BalloonAdventureDialog::ScrollToPoint(int point, bool smoothly, float time, Action onComplete) {
  // The offset that brings the flag to the middle of the mask. With a mask of 800, a flag at 1000
  // gives 400 - 1000 = -600; one at 200 gives 200, which the clamp turns into 0. Point 0 means the
  // ground.
  const float centred = point > 0 ? _mask->Size().y / 2 - GetFlagHeight(point, *_content) : 0;
  ui::Transition{smoothly, time, 0, Ease::InOutCubic}.Value(
      _scrollLtd, this, _content->AnchoredPosition().y, std::clamp(centred, _minYContentPosition, 0.0f),
      {this, &BalloonAdventureDialog::SetContentOffset}, std::move(onComplete));
}

void BalloonAdventureDialog::ScrollToCurrentPoint(float time, Action onComplete) {
  ScrollToPoint(PointsTaken(), true, time, std::move(onComplete));
}

void BalloonAdventureDialog::ScrollToLastPoint() {
  ScrollToPoint(static_cast<int>(_flags.size()), false);
}

void BalloonAdventureDialog::SetContentOffset(float offset) {
  SetAnchoredPositionY(_content, std::clamp(offset, _minYContentPosition, 0.0f));
  UpdateBackgroundPosition();
}

void BalloonAdventureDialog::UpdateBackgroundPosition() {
  // 0 at the ground and 1 at the top, so both layers reach their ends together: content at -600 of
  // -1200 puts a background with a limit of -300 at -150. Content that can't scroll has a limit of
  // 0 and must not be divided by.
  const float share = _minYContentPosition < 0 ? _content->AnchoredPosition().y / _minYContentPosition : 0;
  SetAnchoredPositionY(_background, share * _minYBackgroundPosition);
}

void BalloonAdventureDialog::LateTick() {
  // Touches are forgotten during a scroll, so a finger still down at its end starts a new swipe
  // from where it is and the content doesn't jump.
  if (_scrollLtd) return _currentTouchPosition.reset();
  const float offset = _content->AnchoredPosition().y;

  if (shell::CommonFunctions::GetTouchCount() > 0) {
    const Vec2 touch = shell::CommonFunctions::GetPositionTouch();
    if (_currentTouchPosition) {
      const Vec2 swipe = touch - *_currentTouchPosition;
      // The frame in which the finger lifts still counts as a touch, but brings no movement of its own when the
      // finger was still moving the frame before: the slide then keeps the way it was going.
      if (Input::IsPointerHeld() || swipe != kZero) _swipeDirection = swipe.Normalized();
      // Every swipe slides off at the same speed, however fast it was; only its direction carries
      // over.
      _currentVelocity = kSlideSpeed;
      SetContentOffset(offset + swipe.y);
    }
    // The first frame of a touch only gets this far, as there is no earlier position to measure
    // from.
    _currentTouchPosition = touch;
    return;
  }

  _currentTouchPosition.reset();
  if (_currentVelocity <= 0) return;
  _currentVelocity *= kSlideDecay;
  SetContentOffset(offset + _currentVelocity * _swipeDirection.y);
  if (_currentVelocity < kSlideStopSpeed) _currentVelocity = 0;
}

}  // namespace game::side_events
