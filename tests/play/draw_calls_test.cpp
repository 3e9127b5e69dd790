#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "game/support/board.h"
#include "game/support/game_test.h"

namespace game {
namespace {

using DrawCalls = support::GameTest;

// Items on the board are large enough that a rule for large quads could give each its own call.
TEST_F(DrawCalls, AFullBoardTakesFewOfThem) {
  Start({.level = 505});
  const support::Board board = support::Board::Open(game);
  board.Fill("01_tools_01");
  board.Settle();

  const engine::OffscreenContext context;
  engine::Renderer renderer;
  renderer.Draw(540, 1024);
  EXPECT_GT(renderer.Stats().quads, 300);
  EXPECT_LE(renderer.Stats().drawCalls, 40);
}

}  // namespace
}  // namespace game
