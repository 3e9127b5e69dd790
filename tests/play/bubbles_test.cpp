/*
 * Merges items on the main board and checks when a bubble holding a copy comes, what bursting it
 * costs, how its time runs and where it may be dragged. Each test starts at a level with a list of
 * ordered items, gets its bubbles by merging, and then looks at them through the controller. A
 * kept reference to a bubble turns false once the bubble is gone, and the tests use that to see
 * its end.
 */
#include "game/board/generators/bubble_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/support/main_board_test.h"

namespace game::board {
namespace {

using support::ItemNamed;

class Bubbles : public support::MainBoardTest {
 protected:
  BubbleController& Controller() { return *BoardScreen().BubbleController(); }

  // Reports a merge into that item so often that a bubble comes if one can.
  void MergeOftenInto(const std::string& name) {
    const Ref<Item> item = Put<Item>({name, 3, 4});
    // Nothing is merged here: one item is reported 200 times, which all but removes chance from
    // the outcome. The clearing afterwards takes the item away but leaves the bubbles for the
    // caller to count.
    for (int i = 0; i < 200; ++i) MainBoard().InvokeOnMerge(item);
    MainBoard().RemoveAllItems();
    game.Wait(1);
  }
};

TEST_F(Bubbles, AMergeCanMakeOneThatBurstsIntoACopy) {
  Start({.level = 104, .crystals = 100}, {"09_tools_01"});
  // These are real merges, up to 40 of them, because a bubble comes by chance. The board is
  // cleared first in each round, so the last one leaves a single 08_tools_01.
  for (int i = 0; i < 40 && !Controller().IsHaveBubble(); ++i) {
    MainBoard().RemoveAllItems();
    board->Put({"07_tools_01", 0, 0});
    Put<Item>({"07_tools_01", 1, 0});
    board->Drag({0, 0}, {1, 0});
    board->Settle();
  }
  const Ref<BubbleItem> bubble = Controller().GetBubbles().at(0);
  const int price = bubble->GetCostBurst();
  EXPECT_EQ(price, ItemNamed("08_tools_01")->GetCountStar() / 4);
  game.Wait(1);
  game.Tap(bubble->GetGlobalPosition());
  game.Tap(game.WaitFor("InfoPanel/CrystalsButton"));
  game.Wait(1);
  // The bubble has just been paid for, so a second burst must be refused. Otherwise the price
  // could be taken twice or a third copy appear, which the balance and the count below would show.
  EXPECT_FALSE(Controller().TryBurstBubble(bubble));
  board->Settle();
  EXPECT_EQ(Player().GetCountCrystals(), 100 - price);
  EXPECT_EQ(board->Count("08_tools_01"), 2);
  EXPECT_FALSE(bubble);
  EXPECT_EQ(board->Faults(), "");
}

TEST_F(Bubbles, ComeOnlyForWhatOrdersLackAndTwoAtMost) {
  Start({.level = 103}, {"06_tools_01"});
  MergeOftenInto("05_tools_01");
  EXPECT_FALSE(Controller().IsHaveBubble()) << "too early in the game";

  Player().userLevel = 104;
  // With 06_tools_01 ordered, these lie four steps below it, are the ordered item itself, lie
  // beyond it, or belong to another chain.
  for (const char* name : {"02_tools_01", "06_tools_01", "07_tools_01", "05_fruit_01"}) {
    MergeOftenInto(name);
    EXPECT_FALSE(Controller().IsHaveBubble()) << name;
  }
  MergeOftenInto("05_tools_01");
  EXPECT_EQ(Controller().GetBubbles().size(), 1u);
  MergeOftenInto("05_tools_01");
  EXPECT_EQ(Controller().GetBubbles().size(), 1u) << "one of a kind";
  MergeOftenInto("03_tools_01");
  MergeOftenInto("04_tools_01");
  // Two more kinds were merged, yet only one of them could join the bubble of 05_tools_01.
  EXPECT_EQ(Controller().GetBubbles().size(), 2u);
}

TEST_F(Bubbles, TimeRunsOnlyInViewAndEndsInAStar) {
  Start({.level = 104}, {"06_tools_01"});
  MergeOftenInto("05_tools_01");
  ComeBackAfter(1000);
  const Ref<BubbleItem> bubble = Controller().GetBubbles().at(0);
  const double life = bubble->GetLiveTime();
  EXPECT_GT(life, 50);

  // Time is stopped first by the lock and then by leaving the board. No frame passes between the
  // two, so the remaining time must be exactly equal.
  bubble->SetLockUpdateTime(true);
  game.Wait(1);
  bubble->SetLockUpdateTime(false);
  App().MainScene()->ScreensController->ChangeScreenById(0, true, false);
  game.Wait(1);
  EXPECT_EQ(bubble->GetLiveTime(), life);

  support::Board::Open(game);
  // 600 steps of 0.1 make 60 seconds in view, enough to use up the bubble's time.
  game.Step(600, 0.1);
  board->Settle();
  EXPECT_FALSE(bubble);
  EXPECT_EQ(board->Count("01_star_01"), 1);
  EXPECT_EQ(board->Faults(), "");
}

TEST_F(Bubbles, OneIsDraggedInPlaceOfTheItemUnderItAndStaysOverTheBoard) {
  Start({.level = 104}, {"06_tools_01"});
  MergeOftenInto("05_tools_01");
  board->Fill("01_sea_01");
  board->Settle();
  const Ref<BubbleItem> bubble = Controller().GetBubbles().at(0);
  game.Drag(bubble->GetGlobalPosition(), Vec2{500, 900});
  game.Wait(1);
  // The count is taken on a full board, so a bubble that took a cell or pushed an item out would
  // lower it.
  EXPECT_EQ(board->Count("01_sea_01"), 63);
  EXPECT_LT(Distance(bubble->GetGlobalPosition(), board->PositionOf({6, 8})), 10);

  Controller().RemoveAllBubble();
  // The filled board has no room for the star that the removed bubble leaves, so it goes to the
  // box on the strip.
  EXPECT_EQ(Strip().BoxController()->GetCountItems(ItemNamed("01_star_01")), 1);
}

}  // namespace
}  // namespace game::board
