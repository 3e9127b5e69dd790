#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/support/saved_game.h"
#include "support/harness.h"

namespace support {

// A test of the running game:
//
//   Start({.level = 105, .crystals = 50, .board = {{{"basket/03_basket", 2, 4}, {"basket/03_basket", 3, 4}}}});
class GameTest : public testing::Test {
 protected:
  // Leaves the game on the castle screen, with the curtain open.
  void Start(const SavedGame& saved = {}) {
    Prepare(game, saved);
    game.Launch();
  }

  Harness game;
};

}  // namespace support
