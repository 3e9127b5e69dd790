#pragma once

#include "engine/core/runtime.h"

namespace engine {

// The logical screen, fixed for the run. World units are its units, with the origin at its centre and y up.
struct Screen {
  static Vec2 Size() { return Runtime::Current().Options().screenSize; }
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  // How far up from the bottom the screen is free of notches. In a window, all the way.
  static float SafeAreaTop() { return Height(); }
};

}  // namespace engine
