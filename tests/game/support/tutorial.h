#pragma once

#include <optional>
#include <string>

#include "support/harness.h"

// A player's view of the tutorial: what the hand does on the screen.
namespace support {

// A tap has the same place twice.
struct Gesture {
  std::string step;
  engine::Vec2 from;
  engine::Vec2 to;
  bool isDrag = false;
};

// Whether a hand is fully shown, and stays.
bool IsHandShown(const Harness& game);
// Waits for a hand, and watches one gesture of it. None when it went away meanwhile.
std::optional<Gesture> WatchHand(Harness& game);
void Imitate(Harness& game, const Gesture& gesture);
// Both; gives the step's name.
std::string FollowHand(Harness& game);

}  // namespace support
