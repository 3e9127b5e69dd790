#include "platform/desktop/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

#include "engine/audio/mixer_output.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "platform/application.h"
#include "platform/desktop/anchored_clock.h"
#include "platform/desktop/curl_web.h"
#include "platform/desktop/window.h"

namespace platform::desktop {
namespace {

using engine::Input;
using engine::Key;

constexpr int64_t kLongestStallMilliseconds = 5000;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    {SDLK_BACKQUOTE, Key::BackQuote},
};

void HandleKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym);
  if (!key) return;
  if (event.state == SDL_PRESSED) {
    Input::PressKey(*key);
  } else if (SDL_GetKeyboardFocus()) {
    // SDL lets go of every key when the focus leaves, which is not the player pressing "back".
    Input::ReleaseKey(*key);
  }
}

// An input method must only open its own window while there is a field to type into.
void FollowTextEditing() {
  if (Input::IsEditingText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (Input::IsEditingText()) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace

// Ctrl+A is the key that the layout calls "a"; where the layout has no Latin letters there (Cyrillic, Greek), the key
// in the place of the A, so that a Russian player selects with the same keys as everyone else.
std::optional<Key> KeyOf(const SDL_Keysym& keysym) {
  if ((keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0) {
    const bool isLatinLetter = keysym.sym >= SDLK_a && keysym.sym <= SDLK_z;
    if (keysym.sym == SDLK_a || (!isLatinLetter && keysym.scancode == SDL_SCANCODE_A)) return Key::SelectAll;
  }
  for (const auto& [code, key] : kKeys) {
    if (code == keysym.sym) return key;
  }
  return std::nullopt;
}

void FrameLoop::Run() {
  // The close button is the player's, and the game may want to ask first; a quit that SDL reports stays for what comes
  // from outside the window, such as SIGTERM.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  _application.Runtime().On(engine::Phase::Draw).Add({this, &FrameLoop::Draw});
  while (!_application.Runtime().IsQuitRequested()) {
    const double seconds = AdvanceTime();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    _web.Poll();

    SetPaused(!_application.Runtime().HasFocus() && !_window.RunsInBackground());
    if (_paused) {
      Draw();
    } else {
      _application.Runtime().Step(seconds);
    }

    FollowTextEditing();
    WaitForNextFrame();
  }
}

double FrameLoop::AdvanceTime() {
  const Clock::time_point now = Clock::now();
  const std::chrono::duration<double> elapsed = now - std::exchange(_lastFrame, now);

  // The game counts time away only between losing and regaining the focus, but a machine can sleep, or the process be
  // stopped, with the window in focus throughout.
  const bool wasAway = _application.Runtime().HasFocus() && _clock.LagMilliseconds() > kLongestStallMilliseconds;
  if (wasAway) _application.SetFocus(false);
  _clock.CatchUp();
  if (wasAway) _application.SetFocus(true);
  return wasAway ? 0 : elapsed.count();
}

void FrameLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      _application.Runtime().RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _application.SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _application.SetFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) Close(event.window.windowID);
      break;
    case SDL_MOUSEMOTION:
      if (!_paused) MovePointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      MovePointer(event.button.x, event.button.y);
      if (event.button.state == SDL_PRESSED) {
        Input::PressPointer();
      } else {
        Input::ReleasePointer();
      }
      break;
    case SDL_MOUSEWHEEL:
      if (!_paused) Input::TurnWheel(event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      Input::TypeText(event.text.text);
      break;
    default:
      break;
  }
}

void FrameLoop::Close(uint32_t windowId) {
  _application.Runtime().RequestClose();
  // What the game has to say first only shows in a window that runs: one closed from the task bar may not have the
  // focus.
  if (!_application.Runtime().IsQuitRequested()) SDL_RaiseWindow(SDL_GetWindowFromID(windowId));
}

void FrameLoop::MovePointer(int x, int y) {
  const auto [width, height] = _window.SizeInPixels();
  Input::MovePointer(engine::Letterbox::Fit(engine::Screen::Size(), width, height).ToWorld(_window.PointToPixel(x, y)));
}

void FrameLoop::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) != paused) _mixer.SetPaused(paused);
}

void FrameLoop::Draw() {
  if (_window.IsMinimized()) return;
  const auto [width, height] = _window.SizeInPixels();
  _renderer.Draw(width, height);
  _window.Present();
}

void WaitForNextFrame(std::chrono::steady_clock::time_point& next, int framesPerSecond) {
  using Clock = std::chrono::steady_clock;
  const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
  next = std::max(next + period, Clock::now());
  std::this_thread::sleep_until(next);
}

// Waiting for the display is not enough: it may be faster than the target, or not make us wait at all.
void FrameLoop::WaitForNextFrame() {
  desktop::WaitForNextFrame(_nextFrame, _window.TargetFrameRate());
}

}  // namespace platform::desktop
