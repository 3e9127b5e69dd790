/*
 * Checks the controls around the merge board by tapping them as a player would: the energy panel,
 * the storage and the casket's card dialog. Tests start with a chosen level, balance and board,
 * act through the screen, then compare visible text and slots with the player's data. Several taps
 * come too early, too often or without enough crystals, to show that they neither pay nor charge
 * twice. The pauses between them matter, since buttons and cards respond only after their
 * animations.
 */
#include "game/board/generators/casket.h"
#include "game/board/generators/storage_controller.h"
#include "game/hud/rewards/casket_dialog.h"
#include "game/hud/rewards/casket_item.h"
#include "game/hud/storage/storage_cell.h"
#include "game/merge/merge_controller.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/text/text_manager.h"
#include "game/support/main_board_test.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {
namespace {

class BoardInterface : public support::MainBoardTest {
 protected:
  void TapAndWait(const support::Place& place) {
    game.Tap(place);
    game.Wait(1.5);
  }

  // Counts the slots drawn in the open dialog, which is not the same number as the size held by
  // the controller.
  size_t CountSlots() const { return game.FindAll<hud::storage::Cell>().size(); }
};

TEST_F(BoardInterface, CountsEnergyAndSwitchesItsMultiplierOnceUnlocked) {
  Start({.level = 105, .energy = 99});
  EXPECT_EQ(game.TextOf("EnergyPanel/Count"), "99/100");
  EXPECT_TRUE(game.IsVisible("EnergyPanel/Timer"));
  EXPECT_FALSE(game.IsVisible("MultiplierButton"));

  // 99 + 21 = 120, above the limit of 100. The surplus is kept, and the timer disappears because
  // there is nothing to wait for.
  Player().AddEnergy(21, true);
  Player().SetFlag("enable_x2");
  game.Wait(1);
  EXPECT_EQ(game.TextOf("EnergyPanel/Count"), "120/100");
  EXPECT_FALSE(game.IsVisible("EnergyPanel/Timer"));

  TapAndWait("MultiplierButton");
  EXPECT_EQ(Player().GetEnergyMultiplier(), 2);
  EXPECT_EQ(game.TextOf("MultiplierButton"), "x2");
  EXPECT_TRUE(game.ShowsText(shell::GetText(440)));
  // Lets the first message go before the second tap brings its own.
  game.Wait(2);
  TapAndWait("MultiplierButton");
  EXPECT_TRUE(game.ShowsText(shell::GetText(447)));

  TapAndWait("CastleButton");
  EXPECT_TRUE(App().MainScene()->IsMainScreenCurrent());
}

TEST_F(BoardInterface, TheStorageGivesBackAnItemAndSellsASlot) {
  Start({.level = 105, .crystals = 10, .board = {{{"03_fruit_01", 3, 4}}}});
  game.Drag(board->PositionOf({3, 4}), "StorageButton");
  board->Settle();
  TapAndWait("StorageButton");
  EXPECT_EQ(CountSlots(), 6u);
  // A double tap must return the item once; a second copy would show in the count.
  game.DoubleTap(game.Get("StoredItem")->WorldPosition());
  EXPECT_EQ(board->Count("03_fruit_01"), 1);

  EXPECT_EQ(game.TextOf("BuyCellButton"), "-7");
  // The first tap buys for 7 of the 10 crystals. The second must not sell another slot.
  game.DoubleTap(game.Get("BuyCellButton")->WorldPosition());
  game.Wait(1);
  EXPECT_EQ(Player().GetCountCrystals(), 3);
  EXPECT_EQ(CountSlots(), 7u);

  // The storage closes on a tap outside it and on its own button alike. Each round opens it again,
  // so it is open for the purchase that follows the loop.
  for (const Vec2 outside : {Vec2{0, 500}, game.Get("StorageButton")->WorldPosition()}) {
    TapAndWait(outside);
    EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
    // The button must be back in the interface's layer once the dialog is gone.
    EXPECT_EQ(game.Get("StorageButton")->Get<ui::AnimatedButton>()->GetSortingLayer(), "GameScreenInterface");
    TapAndWait("StorageButton");
  }

  // Three crystals do not cover the price, so neither the balance nor the size may change. The
  // size is 6 although seven slots were drawn.
  game.Tap("BuyCellButton");
  game.Wait(0.1);
  EXPECT_EQ(Player().GetCountCrystals(), 3);
  EXPECT_EQ(BoardScreen().StorageController()->GetSizeStorage(), 6);
}

TEST_F(BoardInterface, TheLargestStorageFitsTheScreenAndSellsNothing) {
  // One slot short of the largest size, so a single purchase reaches 48 and the offer has to
  // disappear. The crystals are ample, so price cannot be the reason.
  game.PatchSaved("main_game_field", R"({"sizeStorage": 47})");
  Start({.level = 105, .crystals = 100'000'000});
  TapAndWait("StorageButton");
  TapAndWait("BuyCellButton");
  EXPECT_EQ(CountSlots(), 48u);
  EXPECT_FALSE(game.IsVisible("BuyCellButton"));
  // The field's upper right corner must lie within the screen, where a field that had grown too
  // large would stick out.
  EXPECT_TRUE(App().MainScene()->Node().WorldRect().Contains(game.Get("Storage/Field")->WorldRect().max));
}

TEST_F(BoardInterface, ACasketKeepsItsOfferUntilOneCardIsTakenIntoItsCell) {
  Start({.level = 105, .board = {{{"01_casket", 3, 4}, {"03_windmill", 0, 0}, {"04_toolbox", 1, 0}}}},
        {"06_bakery_01", "05_tools_01"});
  // Returns the cards of the newly opened dialog. References from an earlier opening must be
  // replaced with these.
  const auto open = [&] {
    At<Casket>(3, 4)->OpenCasketDialog();
    game.Wait(0.6);
    return game.FindAll<hud::CasketItem>();
  };

  board->Settle();
  auto cards = open();
  ASSERT_GE(cards.size(), 2u);
  // Remembered before closing, to prove that reopening shows the same offer and does not draw a
  // new one.
  const std::string offered = cards[1]->ItemData();
  game.Tap(cards[0]);
  game.Wait(2);
  EXPECT_FALSE(cards[0]->GetSelected()) << "it had not turned over";
  TapAndWait("Casket/CloseButton");

  cards = open();
  game.Wait(2);
  EXPECT_EQ(cards[1]->ItemData(), offered);
  // Where the developer bot taps: on the card's pivot.
  const auto pivot = [&](size_t card) { return cards[card]->Node().WorldPosition(); };
  TapAndWait(pivot(0));
  // A second tap on the selected card clears the selection, and the button for taking it goes
  // away.
  TapAndWait(pivot(0));
  EXPECT_FALSE(game.IsVisible("TakeButton"));
  TapAndWait(pivot(0));
  // Selecting another card releases the first, so at most one can be taken.
  TapAndWait(pivot(1));
  EXPECT_FALSE(cards[0]->GetSelected());
  // Tapped twice, yet one item alone may come out, and it replaces the casket in its own cell.
  game.DoubleTap(game.Get("TakeButton")->WorldPosition());
  board->Settle();

  EXPECT_EQ(board->ItemAt({3, 4})->ItemSettings(), merge::MergeController::Instance().FindItemSettings(offered));
  EXPECT_EQ(board->Count("01_casket"), 0);
  EXPECT_EQ(board->Faults(), "");
}

// Its buttons wake once every card has turned, which is at once when there are none.
TEST_F(BoardInterface, ACasketWithNothingToOfferCanStillBeClosed) {
  // No orders are given here, which leaves the casket without cards.
  Start({.level = 105, .board = {{{"01_casket", 3, 4}}}});
  board->Settle();
  Dialogs().Open<hud::CasketDialog>(ui::TypeDialog::Casket, 0, At<Casket>(3, 4));
  game.Wait(2);
  EXPECT_TRUE(game.FindAll<hud::CasketItem>().empty());
  TapAndWait("Casket/CloseButton");
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  // Closing without a choice must not use up the casket.
  EXPECT_EQ(board->Count("01_casket"), 1);
}

}  // namespace
}  // namespace game::board
