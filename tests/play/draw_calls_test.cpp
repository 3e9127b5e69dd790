#include <algorithm>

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

// At start the castle is built, and its pictures are loaded, behind the closed curtain, which alone is painted.
TEST_F(DrawCalls, NoneGoToTheCastleUnderTheClosedCurtainThoughItIsMadeReady) {
  support::Prepare(game, {.level = 505});
  game.Launch(0.25);
  const engine::OffscreenContext context;
  engine::Renderer renderer;
  const engine::Bitmap covered = renderer.Screenshot(0.5f);
  EXPECT_EQ(renderer.Stats().quads, 1);
  const std::size_t bytes = renderer.Stats().textureBytes;
  const engine::Bitmap::Pixel* const pixels = covered.Data();
  EXPECT_TRUE(std::all_of(pixels, pixels + covered.Width() * covered.Height(),
                          [&](const engine::Bitmap::Pixel& pixel) { return pixel == pixels[0]; }));

  game.Step(60);
  renderer.Draw(540, 1024);
  EXPECT_GT(renderer.Stats().quads, 100);
  EXPECT_EQ(renderer.Stats().textureBytes, bytes);
}

}  // namespace
}  // namespace game
