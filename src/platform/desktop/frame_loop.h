#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/ref.h"
#include "engine/input/key.h"

union SDL_Event;
struct SDL_Keysym;

namespace engine {
class MixerOutput;
class Renderer;
}  // namespace engine

namespace platform {
class Application;
}

namespace platform::desktop {

class AnchoredClock;
class CurlWeb;
class Window;

// Sleeps until the next frame is due at that rate, and moves `next` on to it. A frame that ended late is not made up
// for: the next is drawn at once, and the rate is kept from there.
void WaitForNextFrame(std::chrono::steady_clock::time_point& next, int framesPerSecond);

// The game's key for a key that the window reports, or none for a key that the game does not take.
std::optional<engine::Key> KeyOf(const SDL_Keysym& keysym);

// Hands the window's events to the engine, steps it by the real time and shows each frame, at the target rate.
class FrameLoop : public engine::Object {
 public:
  FrameLoop(Application& application, Window& window, engine::Renderer& renderer, engine::MixerOutput& mixer,
            CurlWeb& web, AnchoredClock& clock)
      : _application(application), _window(window), _renderer(renderer), _mixer(mixer), _web(web), _clock(clock) {}

  // Returns when the window is closed or the game asks to quit.
  void Run();

 private:
  using Clock = std::chrono::steady_clock;

  // Gives the seconds that the frame is to cover.
  double AdvanceTime();
  void Handle(const SDL_Event& event);
  void Close(uint32_t windowId);
  void MovePointer(int x, int y);
  void SetPaused(bool paused);
  void Draw();
  void WaitForNextFrame();

  Application& _application;
  Window& _window;
  engine::Renderer& _renderer;
  engine::MixerOutput& _mixer;
  CurlWeb& _web;
  AnchoredClock& _clock;
  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _nextFrame = Clock::now();
  bool _paused = false;
};

}  // namespace platform::desktop
