/*
 * Plays generators on a running board and checks what they cost, what they give and when they must
 * wait. A test starts the game, puts a generator on a cell, taps it through Use, and then compares
 * energy, items, saved fields or sounds with what is expected. ComeBackAfter relaunches the game
 * between steps, so values read after it have been through a save. The default start gives 100
 * energy, and the balances checked below count down from it.
 */
#include "game/board/generators/creation_hub.h"
#include "game/board/generators/spawner.h"
#include "game/board/views/freeze_clock.h"
#include "game/support/main_board_test.h"

namespace game::board {
namespace {

using Generators = support::MainBoardTest;

// The clock is dereferenced without a check, so the item must have a FreezeClock under its node.
// Ready and covered items still have one; it is just not shown.
bool ShowsClock(Ref<Item> item) {
  return item->Node().GetInChildren<FreezeClock>()->IsShow();
}

TEST_F(Generators, TapsSpendEnergyAndEmptyTheBagAcrossARelaunch) {
  Start();
  Put<Spawner>({"pump", 3, 4});
  board->Tap({3, 4});
  EXPECT_EQ(Player().GetCountEnergy(), 100) << "the first tap only selects";

  Use({3, 4}, 2);
  const std::string bag = Saved({3, 4}, "spawnerPool");
  // No time passes here, so the relaunch tests saving alone. The bag must keep what is left in it,
  // and the next two taps must complete the same set of four: three 01 and one 02.
  ComeBackAfter(0);
  EXPECT_EQ(Saved({3, 4}, "spawnerPool"), bag);
  Use({3, 4}, 2);
  EXPECT_EQ(Player().GetCountEnergy(), 96);
  EXPECT_EQ(board->Count("01_tools_01"), 3);
  EXPECT_EQ(board->Count("02_tools_01"), 1);
  EXPECT_EQ(board->Faults(), "");
}

TEST_F(Generators, ADrainedOneShowsItsClockAndRefillsWhileTheGameIsClosed) {
  Start();
  const Ref<Spawner> pump = Put<Spawner>({"pump", 3, 4});
  EXPECT_FALSE(ShowsClock(pump));
  // Four taps are paid for and drain the generator. The fifth finds it cooling down, so it plays
  // the sound and costs nothing, which leaves 96.
  Use({3, 4}, 5);
  EXPECT_TRUE(pump->IsFreeze());
  EXPECT_TRUE(ShowsClock(pump));
  EXPECT_EQ(Heard("click_on_spawner_cool_down"), 1);
  EXPECT_EQ(Player().GetCountEnergy(), 96);
  EXPECT_EQ(pump->GetCostForDischargingCoolDown(), 3);

  ComeBackAfter(28);
  // The generator is looked up by its cell again, because pump was obtained before the relaunch.
  EXPECT_NEAR(At<Spawner>(3, 4)->GetLeftProgressFreeze(), 0.47, 0.05);
  ComeBackAfter(95);
  EXPECT_FALSE(ShowsClock(board->ItemAt({3, 4})));
  EXPECT_EQ(Saved({3, 4}, "smallStackSize"), "4");
  EXPECT_EQ(Saved({3, 4}, "bigStackSize"), "8");
}

TEST_F(Generators, AnEmptyBigStackForcesAWaitThatCanBeBoughtOff) {
  Start();
  const Ref<Spawner> pump = Put<Spawner>({"pump", 3, 4});
  // ASSERT_TRUE returns from the lambda only, so a failed drain is recorded but does not stop the
  // test around it. The step in between lets the game react to the empty stack before the state is
  // read.
  const auto drain = [&] {
    pump->DecrementBigStack(10);
    game.Step();
    ASSERT_TRUE(pump->IsFreeze() && pump->CheckNeedChargeFully() && !pump->CheckNeedDischargingCoolDown());
  };
  drain();
  EXPECT_NEAR(pump->GetLeftFreezeTime(), 240, 0.1);
  EXPECT_EQ(pump->GetCostForChargeFully(), 39);

  pump->ChargeFullyByAdvertising();
  game.Step();
  EXPECT_FALSE(pump->IsFreeze());
  EXPECT_EQ(Saved({3, 4}, "bigStackSize"), "1");

  // The advertisement left just 1 in the big stack, so taking 10 also shows that a request for
  // more than it holds still empties it. Crystals then refill it to 10.
  drain();
  pump->ChargeFullyByCrystal();
  EXPECT_EQ(Saved({3, 4}, "bigStackSize"), "10");
}

TEST_F(Generators, DoubleEnergyLiftsAllButWhatAnOrderNeeds) {
  Start({.level = 105}, {"01_tools_01"});
  Player().SetFlag("enable_x2");
  game.Wait(1);
  game.Tap("MultiplierButton");
  game.Wait(1);
  ASSERT_EQ(Player().GetEnergyMultiplier(), 2);
  Put<Spawner>({"pump", 3, 4});
  Use({3, 4}, 4);
  // Four taps without doubling give three 01 and one 02, as in the first test. Here one 01 stays
  // for the order at a cost of 1, the other two become 02 and the 02 becomes 03, at 2 each: 1 + 3
  // * 2 = 7, so 93 is left.
  EXPECT_EQ(board->Count("01_tools_01"), 1);
  EXPECT_EQ(board->Count("02_tools_01"), 2);
  EXPECT_EQ(board->Count("03_tools_01"), 1);
  EXPECT_EQ(Player().GetCountEnergy(), 93);
}

TEST_F(Generators, AFullBoardCostsNothingButTheLastItemTakesTheGeneratorsCell) {
  Start();
  const Ref<Spawner> flask = Put<Spawner>({"flask", 3, 4});
  board->Fill("01_sea_01");
  board->Settle();
  Use({3, 4});
  EXPECT_EQ(Heard("board_full"), 1);
  EXPECT_EQ(Player().GetCountEnergy(), 100);

  // A flask lasts for three items, so this leaves one. That last item needs no free cell, as it
  // replaces the flask. With the multiplier switched it still costs 1 and is not lifted.
  flask->DecreaseHealth(2);
  BoardScreen().SwitchEnergyMultiplier();
  Use({3, 4});
  EXPECT_EQ(board->NameAt({3, 4}), "01_tools_01");
  EXPECT_EQ(Player().GetCountEnergy(), 99);
  EXPECT_EQ(board->Faults(), "");
}

TEST_F(Generators, FillerEnergyIsSpentFirstAndTheRestComesBack) {
  Start({.level = 105, .energy = 0});
  const Ref<Spawner> flask = Put<Spawner>({"flask", 3, 4});
  Put<Item>({"02_filler", 0, 0});
  board->Drag({0, 0}, {3, 4});
  board->Settle();
  // The total of 65 is these 40 plus 25 from the 02_filler dragged in above. The player has no
  // energy, so the three items can be paid for only from the filler.
  flask->AddFillerEnergy(40);
  board->Tap({3, 4});
  Use({3, 4}, 3);
  EXPECT_FALSE(flask);
  EXPECT_EQ(board->Count("01_tools_01"), 3);
  EXPECT_EQ(board->Count("03_filler"), 1);
  EXPECT_EQ(MainBoard().GetAllItems().size(), 4u) << "65 less 3 is one filler of 60, and 2 that are lost";
}

TEST_F(Generators, AnAutoSpawnerIsFreeAndStopsWhenUsedUp) {
  Start();
  Put<Spawner>({"spring", 3, 4});
  board->Settle();
  EXPECT_EQ(board->Count("01_fruit_01"), 3);
  EXPECT_EQ(board->NameAt({3, 4}), "01_fruit_01");
  EXPECT_EQ(Player().GetCountEnergy(), 100);
  EXPECT_EQ(board->Faults(), "");

  // Its health still pays what double energy would cost, though its items are not lifted.
  MainBoard().RemoveAllItems();
  BoardScreen().SwitchEnergyMultiplier();
  Put<Spawner>({"spring", 3, 4});
  board->Settle();
  // Three items above mean a health of 3. At 2 for an item, the first leaves 1, and the second
  // uses that up.
  EXPECT_EQ(board->Count("01_fruit_01"), 2);
  EXPECT_EQ(board->Count("spring"), 0);
  EXPECT_EQ(Player().GetCountEnergy(), 100);
}

TEST_F(Generators, PartsAndCoveredOnesGiveNothingAndComeOutReady) {
  Start({.level = 105,
         .board = {{{"01_windmill", 6, 6},
                    {.item = "03_windmill", .x = 0, .y = 0, .isBoxed = true},
                    {"01_fruit_01", 1, 0},
                    {"01_fruit_01", 2, 0}}}});
  Use({6, 6});
  Use({0, 0});
  EXPECT_EQ(Player().GetCountEnergy(), 100);

  // Merging the two fruits on the cell beside the box opens it, and the windmill inside must be
  // ready for use at once.
  board->Drag({2, 0}, {1, 0});
  board->Settle();
  EXPECT_FALSE(ShowsClock(board->ItemAt({0, 0})));
  Use({0, 0});
  EXPECT_EQ(Player().GetCountEnergy(), 99);
}

TEST_F(Generators, ACoverThatGoesBringsBackTheClockOnlyToOneThatMustWait) {
  Start();
  using Cover = std::function<void(Ref<Item>, bool)>;
  // Each function puts one kind of cover on or takes it off. The web and the box have a state and
  // a view that change separately, so both are set.
  const std::vector<Cover> covers = {
      [](Ref<Item> item, bool on) {
        item->SetLockWeb(on);
        on ? item->ShowLockedWeb(false) : item->HideLockedWeb(true);
      },
      [](Ref<Item> item, bool on) {
        item->SetInBox(on);
        on ? item->ShowBox(false) : item->HideBox(true);
      },
      [](Ref<Item> item, bool on) { item->SetMode(on ? TypeMode::NotInteractive : TypeMode::Default); }};
  // Whether the clock is up after a web, a box and being a picture, each put on and taken off again.
  const auto clockAfterEachCover = [&](Ref<Item> item) {
    // The clock must be hidden while a cover is on, whatever the generator's state. What it does
    // after the cover goes is returned, since that depends on whether the generator must wait.
    std::vector<bool> shown;
    for (const Cover& cover : covers) {
      cover(item, true);
      game.Wait(0.5);
      EXPECT_FALSE(ShowsClock(item));
      cover(item, false);
      game.Wait(0.5);
      shown.push_back(ShowsClock(item));
    }
    return shown;
  };

  const Ref<Spawner> pump = Put<Spawner>({"pump", 3, 4});
  const Ref<CreationHub> hive = Put<CreationHub>({"hive", 5, 4});
  for (const Ref<Item> item : {pump.As<Item>(), hive.As<Item>()}) {
    SCOPED_TRACE(item->GetName());
    EXPECT_THAT(clockAfterEachCover(item), testing::Each(false));
  }

  // Both generators must stay frozen through the whole loop: each takes three covers of one
  // second, so the hive is still being checked about six seconds from here.
  pump->DecrementBigStack(10);
  Use({5, 4}, 2);
  ASSERT_TRUE(pump->IsFreeze() && hive->IsFreeze());
  for (const Ref<Item> item : {pump.As<Item>(), hive.As<Item>()}) {
    SCOPED_TRACE(item->GetName());
    EXPECT_THAT(clockAfterEachCover(item), testing::Each(true));
  }
}

}  // namespace
}  // namespace game::board
