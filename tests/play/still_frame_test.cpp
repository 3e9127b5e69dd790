#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "game/support/board.h"
#include "game/support/orders.h"
#include "game/support/saved_game.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "support/counting_new.h"
#include "support/harness.h"

namespace game {
namespace {

// A late save on a full board with five orders, generators and the dailies, as the benchmark plays it. While the player
// does nothing, the interface still loops its animations (the glare of buttons, the pulse of an order's button, the
// clock of a resting generator) and the board nudges a pair to merge every few seconds; none of that may allocate.
TEST(StillBoard, AllocatesNothingInAFrameOnceWarm) {
  if (!support::kCountsAllocations) GTEST_SKIP() << "the sanitizer's allocator is not counted";
  support::Harness game;
  support::Prepare(game, {.level = 505,
                          .crystals = 2000,
                          .stars = 300,
                          .energy = 400,
                          .board = {{{"04_toolbox", 0, 0}, {"05_toolbox", 1, 0}, {"05_basket", 2, 0}}},
                          .hasDailies = true});
  game.Launch();
  support::Board board = support::Board::Open(game);
  board.Fill("01_tools_01");
  board.Settle();
  support::SettleOrders(game);
  game.Wait(2);
  for (int round = 0; round < 8 && Dialogs().GetCountDialogs() > 0; ++round) {
    for (const engine::Ref<ui::Dialog>& dialog : Dialogs().GetActiveDialogs()) {
      if (dialog) dialog->HideImmediately(true);
    }
    game.Wait(0.5);
  }
  ASSERT_EQ(Dialogs().GetCountDialogs(), 0);

  engine::DrawList list;
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      game.Step();
      list.Build();
    }
  };
  // Long enough for every loop to have run its rounds, and for a few hints.
  frames(60 * 20);
  const long before = support::allocationCount;
  frames(60 * 30);
  EXPECT_EQ(support::allocationCount - before, 0);
}

}  // namespace
}  // namespace game
