/*
 * Plays the bot's clicks and drags as movements of a virtual pointer, spread over frames. The
 * public calls put a gesture in a queue, and a single routine started on the bot plays the queue
 * in order until it is empty. While it runs, the pointer source is the virtual one; afterwards the
 * device gets it back. Positions go from the world to the screen and on to a desktop rectangle,
 * and are turned back when the pointer is moved.
 */
#include "game/devtools/bot/input_module.h"

#include <deque>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/devtools/game_play_test_controller.h"

namespace game::devtools::InputModule {
namespace {

constexpr float kGlideTime = 0.25f;
constexpr float kFastestGlidingScale = 5;

// `_running` tells whether the queue has a player, and `_mouseDown` whether a cancelled gesture
// has left the button pressed.
struct State {
  std::deque<Routine> _inputs;
  RoutineHandle _routine;
  bool _running = false;
  bool _mouseDown = false;
};

State& Hand() {
  return PerRun<State>();
}

// Between the logical screen and a rectangle of the desktop that shows it.
Vec2 ToDesktop(Vec2 screenPoint, const Rect& view) {
  // The screen's y grows upwards and the desktop's downwards, hence the flip. With kGameView, the
  // top left corner of the screen, {0, Height()}, becomes {100, 100} at any resolution.
  return view.min + view.Size() * Vec2{screenPoint.x, Screen::Height() - screenPoint.y} / Screen::Size();
}

Vec2 ToScreen(Vec2 desktopPoint, const Rect& view) {
  const Vec2 fromTopLeft = (desktopPoint - view.min) / view.Size() * Screen::Size();
  return {fromTopLeft.x, Screen::Height() - fromTopLeft.y};
}

// The bot must exist, as its corners are read without a test for null.
Rect CalibratedView() {
  const Ref<GamePlayTestController> bot = GamePlayTestController::Instance();
  return {bot->LeftUpPoint, bot->RightDownPoint};
}

void SetButton(bool isDown) {
  Hand()._mouseDown = isDown;
  MouseEvent(isDown ? MouseEventFlags::LeftDown : MouseEventFlags::LeftUp);
}

Routine Frames(int count) {
  for (int frame = 0; frame < count; ++frame) co_await Wait::NextFrame();
}

Routine MoveMouse(Vec2 target) {
  const Vec2 start = ToDesktop(Input::PointerScreenPosition(), kGameView);
  // Above a time scale of 5 the loop is skipped: the pointer jumps to the target and one frame
  // passes. Otherwise the glide is measured in unscaled time, so it lasts as long at scale 4 as at
  // 1.
  const float duration = Time::Scale() > kFastestGlidingScale ? 0 : kGlideTime;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::UnscaledDelta();
    const Vec2 point = Lerp(start, target, elapsed / duration);
    SetCursorPos(ToInt(point.x), ToInt(point.y));
    co_await Wait::NextFrame();
  }
  // The last step of the loop can overshoot the duration, so the exact target is set once more.
  SetCursorPos(ToInt(target.x), ToInt(target.y));
  co_await Wait::NextFrame();
}

Routine Click(Vec2 position, int count) {
  const Vec2 point = ConvertPosition(position);
  if (!IsMousePointOnGameScreen(point.x, point.y)) co_return;
  co_await MoveMouse(point);
  for (int press = 0; press < count; ++press) {
    SetButton(true);
    // Holding and releasing for whole frames lets the game see both states. A double click thus
    // takes eight frames after the glide.
    co_await Frames(2);
    SetButton(false);
    co_await Frames(2);
  }
}

Routine Drag(Vec2 startPosition, Vec2 endPosition) {
  const Vec2 start = ConvertPosition(startPosition);
  const Vec2 end = ConvertPosition(endPosition);
  // Both ends are tested before the button goes down, so a drag is not begun that could not be
  // finished.
  if (!IsMousePointOnGameScreen(start.x, start.y) || !IsMousePointOnGameScreen(end.x, end.y)) co_return;
  co_await MoveMouse(start);
  SetButton(true);
  co_await Frames(2);
  co_await MoveMouse(end);
  // The pointer rests on the target before the release, so that the drop is judged there.
  co_await Frames(1);
  SetButton(false);
  co_await Frames(2);
}

void SetRunning(bool running) {
  Hand()._running = running;
  Input::SetPointerSource(running ? PointerSource::Virtual : PointerSource::Device);
}

Routine PlayQueue() {
  SetRunning(true);
  while (!Hand()._inputs.empty()) {
    Routine gesture = std::move(Hand()._inputs.front());
    // The gesture leaves the queue before it is played. Gestures added meanwhile go to the back
    // and are picked up by this same loop.
    Hand()._inputs.pop_front();
    co_await std::move(gesture);
  }
  SetRunning(false);
}

void Enqueue(Routine gesture) {
  const Ref<GamePlayTestController> bot = GamePlayTestController::Instance();
  if (!bot || bot->IsStopped()) return;
  Hand()._inputs.push_back(std::move(gesture));
  // With a player at work the gesture just waits its turn. Starting a second one would mix two
  // gestures on one pointer.
  if (!IsBusy()) Hand()._routine = StartRoutine(bot, PlayQueue());
}

}  // namespace

void MouseLeftClick(Vec2 globalPosition) {
  Enqueue(Click(globalPosition, 1));
}

void MouseLeftDoubleClick(Vec2 globalPosition) {
  Enqueue(Click(globalPosition, 2));
}

void MouseDrag(Vec2 startPosition, Vec2 endPosition) {
  Enqueue(Drag(startPosition, endPosition));
}

// The routine is stopped first, so that it cannot press again. It then no longer reaches its own
// end, so the button and the pointer source are put right here. The button is released before the
// device takes over.
void CancelInput() {
  Hand()._routine.Stop();
  Hand()._inputs.clear();
  if (Hand()._mouseDown) SetButton(false);
  if (IsBusy()) SetRunning(false);
}

bool IsBusy() {
  return Hand()._running;
}

MousePoint GetCursorPosition() {
  const Vec2 point = ToDesktop(Input::PointerScreenPosition(), kGameView);
  return {RoundToInt(point.x), RoundToInt(point.y)};
}

void SetCursorPos(int x, int y) {
  const Vec2 point = ToScreen({static_cast<float>(x), static_cast<float>(y)}, kGameView);
  Input::MovePointer(Camera::ScreenToWorldPoint(point), PointerSource::Virtual);
}

void MouseEvent(MouseEventFlags value) {
  value == MouseEventFlags::LeftDown ? Input::PressPointer(PointerSource::Virtual)
                                     : Input::ReleasePointer(PointerSource::Virtual);
}

// The result goes by the bot's corners, while SetCursorPos turns it back by kGameView. The two
// have to agree, or the pointer lands beside the position asked for.
Vec2 ConvertPosition(Vec2 position) {
  return ToDesktop(Camera::WorldToScreenPoint(position), CalibratedView());
}

bool IsMousePointOnGameScreen(float x, float y) {
  return CalibratedView().Contains({x, y});
}

}  // namespace game::devtools::InputModule
