#pragma once

#include "engine/core/random.h"
#include "support/harness.h"

namespace support {

// A player who has no idea: taps and drags about, presses Escape, switches to other windows, sets the date by hand,
// wanders off for hours, and closes the window at the worst moments. The same seed gives the same play.
class Monkey {
 public:
  Monkey(Harness& game, uint64_t seed) : _game(game), _random(seed) {}

  // Does one thing, and then waits for anything from a frame to a second.
  void Act();
  // Plays on, closing what it can, until the board screen takes input. False when it never does.
  bool FindWayToBoard();

 private:
  void TapSomeButton();
  void PlayOnSomeBoard();
  engine::Vec2 SomePlace();
  void Pause();

  Harness& _game;
  engine::RandomSource _random;
};

}  // namespace support
