#include "game/profile/user.h"
#include "game/support/game_test.h"

namespace game {
namespace {

class SavedGameTest : public support::GameTest, public testing::WithParamInterface<int> {};

// Every test that starts from a saved game relies on this.
TEST_P(SavedGameTest, TheCastleOwesThePlayerNothing) {
  Start({.level = GetParam(), .energy = 10});
  game.Wait(2);
  EXPECT_EQ(Player().GetUserLevel(), GetParam());
  EXPECT_EQ(Player().GetCountEnergy(), 10);
  EXPECT_EQ(Player().GetCountCrystals(), 0);
}

INSTANTIATE_TEST_SUITE_P(Level, SavedGameTest, testing::Values(100, 107, 119, 200, 215));

}  // namespace
}  // namespace game
