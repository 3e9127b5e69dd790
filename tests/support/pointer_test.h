#pragma once

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace support {

// A bare engine with a pointer and keys to play. Each action steps the frames it needs.
class PointerTest : public EngineTest {
 protected:
  void MoveTo(engine::Vec2 position) {
    engine::Input::MovePointer(position);
    Step();
  }
  void PressAt(engine::Vec2 position) {
    engine::Input::MovePointer(position);
    engine::Input::PressPointer();
    Step();
  }
  void Release() {
    engine::Input::ReleasePointer();
    Step();
  }
  void Tap(engine::Vec2 position) {
    PressAt(position);
    Release();
  }
  // Moves the pointer on by `step` in each of some frames.
  void Slide(engine::Vec2 step, int frames) {
    for (int i = 0; i < frames; ++i) MoveTo(engine::Input::PointerWorldPosition() + step);
  }
  void Strike(engine::Key key) {
    engine::Input::PressKey(key);
    Step();
    engine::Input::ReleaseKey(key);
    Step();
  }
  void Type(std::string_view text) {
    engine::Input::TypeText(text);
    Step();
  }
};

}  // namespace support
