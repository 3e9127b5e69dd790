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
// clock of a resting generator), the board nudges a pair to merge every few seconds, and the tutorial looks once for a
// way to an order's items; none of that may allocate, from the first of those frames on.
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

  engine::DrawList list;
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      game.Step();
      list.Build();
    }
  };
  // The dailies open by themselves on such a save. Closing one is something happening: the frame that destroys it, and
  // the castle's builder that comes back a moment later, allocate.
  for (int round = 0; round < 8 && Dialogs().GetCountDialogs() > 0; ++round) {
    for (const engine::Ref<ui::Dialog>& dialog : Dialogs().GetActiveDialogs()) {
      if (dialog) dialog->HideImmediately(true);
    }
    frames(30);
  }
  ASSERT_EQ(Dialogs().GetCountDialogs(), 0);

  // Half a second after the last dialog closed: the tutorial's look comes two and a half seconds later, the first hint
  // two seconds after that, and in a minute every loop has run many rounds.
  const long before = support::allocationCount;
  frames(60 * 60);
  EXPECT_EQ(support::allocationCount - before, 0);
}

}  // namespace
}  // namespace game
