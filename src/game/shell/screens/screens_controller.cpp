/*
 * Moves the row of screens sideways, by tween or under the finger, and tells the screens about it.
 * LateTick picks FollowFinger or EndScroll by whether a swipe may go on; letting go ends in
 * ChangeScreenById or, if needed, a glide back. Both ways of moving pass through BeginMovement,
 * ReportMovement and FinishMovement, and _scrollNow keeps the start and end hooks paired.
 * _wasMouseUp marks that no touch is being followed.
 */
#include "game/shell/screens/screens_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "game/board/generators/game_screen.h"
#include "game/castle/locations/locations_controller.h"
#include "game/events/events_screen.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::shell {
namespace {

constexpr float kMoveTime = 0.5f;
constexpr float kCentredTolerance = 0.3f;

}  // namespace

REGISTER_CLASS(ScreensController);

void ScreensController::Describe(Fields<ScreensController>& fields) {
  fields.Required("_horizontalLayoutGroup", &ScreensController::_horizontalLayoutGroup);
  fields.Required("_container", &ScreensController::_container);
  fields.Optional("_safeSwipeDistance", &ScreensController::_safeSwipeDistance);
  fields.Optional("_needForceToChangeScreen", &ScreensController::_needForceToChangeScreen);
}

void ScreensController::Init() {
  UpdateContainerSize();
  ChangeScreenById(kCastleScreen, true, false);
}

std::array<Ref<ApplicationScreen>, ScreensController::CountScreens> ScreensController::Screens() const {
  const MainScene& scene = *App().MainScene();
  // The position in this array is the screen's id. LimitToAvailable and ChangeScreenById take the
  // ids below the number of available screens as open, so screens that can be unavailable belong
  // at the end.
  return {scene.MainScreen, scene.GameScreen, scene.EventsScreen};
}

void ScreensController::UpdateContainerSize() {
  _viewportWidth = Node().Size().x;
  // Three screens of 1000 with a spacing of 20 make 3040.
  _screenContainerWidth = _viewportWidth * CountScreens + _horizontalLayoutGroup->Spacing() * (CountScreens - 1);
  _container->SetSizeDelta({_screenContainerWidth, 0});
  Layout::RebuildNow(*_container);
}

float ScreensController::ScreenX(int id) const {
  const float width = _screenContainerWidth / CountScreens;
  // With screens 1000 wide and no spacing, ids 0, 1 and 2 give -500, -1500 and -2500.
  return width / 2 - static_cast<float>(id + 1) * width;
}

int ScreensController::CountAvailableScreens() const {
  return static_cast<int>(std::ranges::count_if(Screens(), [](auto screen) { return screen->IsAvailable(); }));
}

float ScreensController::LimitToAvailable(float x) const {
  // With a viewport of 1000 and two screens available the range is -1500 to -500. At least one
  // must be available, or the lower bound would pass the upper one, which std::clamp does not
  // allow.
  return std::clamp(x, _viewportWidth / 2 - _viewportWidth * static_cast<float>(CountAvailableScreens()),
                    -_viewportWidth / 2);
}

bool ScreensController::CheckAvailableChangeScreen() const {
  const MainScene& scene = *App().MainScene();
  return scene.IgnoreTimeLeft() <= 0 && !scene.LocationsController->BuildObjectNow();
}

bool ScreensController::CheckAvailableChangeScreen(bool inScroll) const {
  const MainScene& scene = *App().MainScene();
  if (!scene.WasInitialize() || !CheckAvailableChangeScreen() || Dialogs().IsAnyDialogOpen()) return false;
  if (_currentScreen < 0 || !Screens().at(static_cast<size_t>(_currentScreen))->IsAvailableScroll()) return false;
  if (inScroll && ((Input::TouchCount() == 0 && _wasMouseUp) || CommonFunctions::IsTouchOverButton())) return false;
  return !CommonFunctions::GetSelectItem() && !scene.GameScreen->IsItemInHand();
}

void ScreensController::ChangeScreenById(int id, bool force, bool smoothly, Action onComplete) {
  // A refused change still calls onComplete, so a caller that waits for it goes on; the callback
  // does not prove that the screen changed.
  if (!force && !CheckAvailableChangeScreen()) return onComplete();
  id = std::clamp(id, 0, CountAvailableScreens() - 1);
  if (smoothly && id != _currentScreen) PlayCue("open_gameplay");
  _currentScreen = id;
  MoveContainerToPosition(LimitToAvailable(ScreenX(id)), smoothly, onComplete);
}

// A swipe or a move under way ends here, at once, as if it had arrived: the screens hear the end of the scroll, or they
// would go on refusing input.
void ScreensController::ForceUpdatePositionCurrentScreen() {
  if (_currentScreen < 0) return;
  EndScroll();
  _moveLtd.Cancel();
  // Read only now: EndScroll may choose a neighbouring screen and start a tween to it, which the
  // Cancel above stops.
  const float x = LimitToAvailable(ScreenX(_currentScreen));
  SetRowX(x);
  FinishMovement(x);
  TellScreens(&ApplicationScreen::UpdateViewProgressScreen);
}

void ScreensController::MoveContainerToPosition(float x, bool smoothly, Action onComplete) {
  _moveLtd.Cancel();
  BeginMovement();
  // With or without the tween, FinishMovement precedes onComplete, so the screens have heard the
  // end of the scroll before the callback runs.
  if (smoothly && !Approximately(RowX(), x)) {
    _moveLtd = Tween::MoveLocalX(_container, x, kMoveTime).Ease(Ease::OutQuint);
    _moveLtd.OnUpdate({this, [this, x] { ReportMovement(x); }});
    const auto arrive = [this, x, onComplete] {
      FinishMovement(x);
      onComplete();
    };
    _moveLtd.OnComplete({this, arrive});
    return;
  }
  SetRowX(x);
  FinishMovement(x);
  onComplete();
}

void ScreensController::TellScreens(void (ApplicationScreen::*hook)()) const {
  for (const Ref<ApplicationScreen>& screen : Screens()) (*screen.*hook)();
}

void ScreensController::BeginMovement() {
  if (std::exchange(_scrollNow, true)) return;
  TellScreens(&ApplicationScreen::OnStartScroll);
  App().TutorialController().OnStartScrollScreens();
}

void ScreensController::ReportMovement(float targetX) const {
  if (!_scrollNow) return;
  TellScreens(&ApplicationScreen::OnScrollScreen);
  // Going from -1500 to -500 the row moves right and brings in the screens on the left.
  if (targetX > RowX()) TellScreens(&ApplicationScreen::OnScrollToLeft);
  if (targetX < RowX()) TellScreens(&ApplicationScreen::OnScrollToRight);
}

void ScreensController::FinishMovement(float targetX) {
  ReportMovement(targetX);
  if (std::exchange(_scrollNow, false)) TellScreens(&ApplicationScreen::OnEndScroll);
}

void ScreensController::LateTick() {
  CheckAvailableChangeScreen(true) ? FollowFinger() : EndScroll();
}

void ScreensController::FollowFinger() {
  _swipeTime += Time::Delta();
  if (Input::TouchCount() == 0) return EndScroll();
  const Vec2 touch = Input::PointerScreenPosition();
  // The first frame of a touch only notes where it began and stops a running tween. _scrollNow
  // stays set, and EndScroll later sees to it that the movement is finished.
  if (std::exchange(_wasMouseUp, false)) {
    _startTouchPosition = _currentTouchPosition = touch;
    _swipeTime = _swipeSpeed = _swipeShift = 0;
    _moveLtd.Cancel();
    return;
  }
  const Vec2 step = touch - _currentTouchPosition;
  // _currentTouchPosition stays put until the swipe begins, so small steps add up to the distance.
  if (!_swipeNow && step.Length() <= _safeSwipeDistance) return;
  _swipeNow = true;
  BeginMovement();
  _swipeShift = _startTouchPosition.x - touch.x;
  // An average over the whole touch: from x 800 to 600 in 0.25 seconds the shift is 200 and the
  // speed 800.
  _swipeSpeed = std::abs(_swipeShift / _swipeTime);
  const float x = LimitToAvailable(RowX() + step.x);
  // Reported before the row is moved, because the direction comes from comparing the target with
  // RowX.
  ReportMovement(x);
  SetRowX(x);
  _currentTouchPosition = touch;
}

void ScreensController::EndScroll() {
  if (std::exchange(_wasMouseUp, true)) return;
  const float restingX = LimitToAvailable(ScreenX(_currentScreen));
  const bool isOffCentre = NearestScreen() == _currentScreen && std::abs(RowX() - restingX) >= kCentredTolerance;
  // A tap stops a running move, which must then be finished, or the screens would go on refusing clicks.
  const bool wasInterrupted = _scrollNow && !_moveLtd;
  if (std::exchange(_swipeNow, false)) {
    // Forced, since a failed CheckAvailableChangeScreen may be the very reason for ending here,
    // and the row must not stay between screens.
    ChangeScreenById(NearestScreen(), true, true);
  } else if (wasInterrupted || (isOffCentre && !_moveLtd)) {
    MoveContainerToPosition(restingX, true, {});
  }
  _swipeTime = _swipeSpeed = 0;
}

int ScreensController::NearestScreen() const {
  int nearest = 0;
  for (int id = 1; id < CountScreens; ++id) {
    if (std::abs(RowX() - ScreenX(id)) < std::abs(RowX() - ScreenX(nearest))) nearest = id;
  }
  // A fast swipe that has not reached the halfway point still goes one screen on: from id 0 with a
  // positive shift the result is 1. When the nearest screen is already another one, nothing is
  // added. ChangeScreenById then limits the id to the available screens.
  if (nearest != _currentScreen || _swipeSpeed <= _needForceToChangeScreen || _swipeShift == 0) return nearest;
  return std::clamp(nearest + (_swipeShift > 0 ? 1 : -1), 0, CountScreens - 1);
}

}  // namespace game::shell
