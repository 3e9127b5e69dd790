#pragma once

#include "engine/core/runtime.h"
#include "platform/services.h"

namespace engine {
class AudioOutput;
}

namespace platform {

// One run of the game, from launch to quit: an engine runtime joined to the outside world. The window and the test
// harness both make one, and then step its runtime. What it is given must outlive it.
class Application : public engine::Object {
 public:
  Application(const Services& services, engine::AudioOutput& audio, engine::RuntimeOptions options);
  // Quits as a phone does: the focus goes first, then the scene, and what they saved is committed.
  ~Application() override;

  // Starts the game in the next frame. Throws when its first scene is missing.
  void LoadFirstScene(const std::string& name = "Loader");

  engine::Runtime& Runtime() { return _runtime; }
  void SetFocus(bool hasFocus);

 private:
  Services _services;
  engine::Runtime _runtime;
};

// The logical screen that fills most of a window of that shape.
engine::Vec2 ScreenSizeForWindow(int width, int height);

}  // namespace platform
