/*
 * Plays with the board objects that produce items: factories fed with ingredients, a creation hub
 * that gives in stacks, chests that open over time and caskets that offer a choice. The scenes
 * place such an object, usually at (3,4), use it by taps, let time pass, and count what lies on
 * the board. Several leave the game and come back, which replaces the board's objects, so they
 * look the object up again by its cell. Others use its methods directly where taps would only add
 * waiting.
 */
#include <set>

#include "engine/animation/animator.h"
#include "game/board/generators/casket.h"
#include "game/board/generators/casket_offer.h"
#include "game/board/generators/chest.h"
#include "game/board/generators/creation_hub.h"
#include "game/board/generators/factory.h"
#include "game/board/generators/state_object.h"
#include "game/hud/rewards/casket_item.h"
#include "game/merge/merge_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/support/main_board_test.h"

namespace game::board {
namespace {

using support::ItemNamed;
using testing::ElementsAre;

class Factories : public support::MainBoardTest {
 protected:
  // Drops an ingredient from (0,0) onto (3,4), so the factory must stand there already and the
  // first cell must be free.
  void Feed(const std::string& item) {
    Put<Item>({item, 0, 0});
    board->Drag({0, 0}, {3, 4});
    board->Settle();
  }
};

TEST_F(Factories, TheAnvilIsFedWaitedForAndEmptied) {
  Start();
  const Ref<Factory> anvil = Put<Factory>({"04_anvil", 3, 4});
  Feed("02_ore_01");
  // Tapping a factory at work gives nothing: the recipe stays active and no weapon appears.
  Use({3, 4});
  EXPECT_TRUE(anvil->IsHaveActiveRecipe());
  EXPECT_EQ(board->Count("01_weapon_01"), 0);

  game.Wait(10);
  // The label counts finished products waiting inside. They stay there until a tap brings them
  // out.
  EXPECT_EQ(game.TextOf("04_anvil"), "1");
  Use({3, 4});
  EXPECT_EQ(board->Count("01_weapon_01"), 1);
  game.Wait(2);
  // With neither a product nor a recipe left, the tap is answered by a message.
  Use({3, 4});
  EXPECT_TRUE(Says(451));
}

TEST_F(Factories, TwoBusyOnesMergeIntoOneThatFinishesTheDraggedRecipeAndHalvesTheOther) {
  Start();
  Put<Factory>({"04_anvil", 3, 4});
  Feed("03_ore_01");
  Put<Factory>({"04_anvil", 5, 4});
  // `Feed` reaches only the factory at (3,4), so the second one is fed by hand. Both are then at
  // work when the second is dragged onto the first.
  Put<Item>({"04_ore_01", 0, 0});
  board->Drag({0, 0}, {5, 4});
  board->Settle();
  board->Drag({5, 4}, {3, 4});
  board->Settle();

  const Ref<Factory> anvil = At<Factory>(3, 4);
  ASSERT_EQ(anvil->ItemSettings(), ItemNamed("05_anvil"));
  // The recipe of the dragged anvil is finished at once and its weapon lies ready, while that of
  // the anvil underneath goes on with half its time. The limit of 7.5 is not an exact value
  // because time has passed during the settling.
  EXPECT_THAT(anvil->GetOutputItems(), ElementsAre(ItemNamed("03_weapon_01")));
  EXPECT_EQ(anvil->GetActiveRecipe().value().pecipeId, 1);
  EXPECT_LE(anvil->GetRemainingTimeActiveRecipe(), 7.5);
  EXPECT_EQ(game.TextOf("05_anvil"), "1");
  // Eight seconds outlast the 7.5 that can remain, so the second weapon joins the first and the
  // label goes from 1 to 2.
  game.Wait(8);
  EXPECT_FALSE(anvil->IsHaveActiveRecipe());
  EXPECT_EQ(game.TextOf("05_anvil"), "2");
  // It is selected by the merge, and its first tap only counts.
  ASSERT_TRUE(anvil->GetSelect());
  Use({3, 4}, 2);
  EXPECT_EQ(board->Count("03_weapon_01"), 1) << "the oldest first";
  EXPECT_EQ(board->Count("02_weapon_01"), 0);
  game.Wait(1);
  Use({3, 4}, 1);
  EXPECT_EQ(board->Count("02_weapon_01"), 1);
}

TEST_F(Factories, AdvertisementsAndCrystalsShortenARecipe) {
  Start();
  const Ref<Factory> press = Put<Factory>({"press", 3, 4});
  press->AddInputItem(ItemNamed("01_fruit_01"));
  // One of two ingredients starts nothing, so there is nothing to speed up and the price is 0. The
  // second ingredient completes the recipe and the price becomes 10.
  EXPECT_EQ(press->GetCostSpeedUp(), 0);
  press->AddInputItem(ItemNamed("02_fruit_01"));
  EXPECT_EQ(press->GetCostSpeedUp(), 10);
  press->SpeedUpForAdvertising();
  // 75 left with half of the progress to go means 150 for the whole recipe. No frame runs between
  // these calls, which is why the time can be compared exactly.
  EXPECT_DOUBLE_EQ(press->GetRemainingTimeActiveRecipe(), 75);
  EXPECT_FLOAT_EQ(press->GetLeftProgressActiveRecipe(), 0.5f);
  press->SpeedUpForCrystals();
  // The recipe makes two products. One tap brings out the first, and the other waits inside for
  // the next tap.
  Use({3, 4});
  EXPECT_EQ(board->Count("03_tools_01"), 1);
  EXPECT_THAT(press->GetOutputItems(), ElementsAre(ItemNamed("04_tools_01")));
}

TEST_F(Factories, InputsOfTwoRecipesDoNotJamIt) {
  Start();
  const Ref<Factory> press = Put<Factory>({"press", 3, 4});
  // The lone fruit must not block the two ores that arrive after it: they complete recipe 1, and
  // the fruit stays inside.
  for (const char* item : {"01_fruit_01", "01_ore_01", "02_ore_01"}) Feed(item);
  EXPECT_EQ(press->GetActiveRecipe().value().pecipeId, 1);
  ComeBackAfter(20);
  // The fruit kept through the recipe and the absence is now joined by its partner, which starts
  // recipe 0. The product of recipe 1 is still waiting.
  Feed("02_fruit_01");
  EXPECT_EQ(At<Factory>(3, 4)->GetActiveRecipe().value().pecipeId, 0);
  EXPECT_THAT(At<Factory>(3, 4)->GetOutputItems(), ElementsAre(ItemNamed("05_tools_01")));
}

TEST_F(Factories, WhatTheGameNoLongerHasIsDroppedAtLoading) {
  Start();
  shell::Record saved = support::RecordOf({"press", 3, 4});
  const std::string gone = R"({"typeItem":"Chip","itemName":"x","settingName":"x","groupName":"gone"})";
  // The same list, one item of an unknown group and one known, serves as inputs and outputs. The
  // recipes likewise pair the unknown number 7 with the existing 1. Only the known halves may
  // survive, and the unknown must also vanish from the save.
  saved["inputItems"] = saved["outputItems"] =
      shell::ListExtensions::Serialize(std::vector{gone, ItemNamed("01_ore_01")->Serialize()});
  saved["activeRecipes"] = R"([{"pecipeId":7,"remainingTime":0},{"pecipeId":1,"remainingTime":5}])";
  const Ref<Factory> press = MainBoard().CreateItemInCell(saved, false).As<Factory>();
  EXPECT_THAT(press->GetOutputItems(), ElementsAre(ItemNamed("01_ore_01")));
  EXPECT_EQ(press->GetActiveRecipe().value().pecipeId, 1);
  EXPECT_THAT(Saved({3, 4}, "inputItems"), testing::Not(testing::HasSubstr("gone")));
}

using CreationHubs = support::MainBoardTest;

TEST_F(CreationHubs, OneFromTheBoxGivesItsStacksWithRestsAndIsGone) {
  Start();
  MainBoard().CreateItemInBoxEditor(ItemNamed("hive"));
  game.Wait(1);
  Strip().BoxController()->AddItemInGameField();
  game.Wait(2);
  const Ref<CreationHub> hive = MainBoard().GetItem(ItemNamed("hive")).As<CreationHub>();
  // The box chooses the cell, so the test reads it from the hive's own save data.
  const Coordinates cell = Item::ParseItemData(hive->GetSerializeData()).coordinates;

  // The hive holds three stacks of two fruits. With two stacks left the board has 6 - 2 * 2 = 2
  // fruits, with one left 6 - 2 * 1 = 4. Three taps are made, yet no more than two fruits come
  // before the rest.
  for (const int stacksLeft : {2, 1}) {
    Use(cell, 3);
    EXPECT_EQ(board->Count("01_fruit_01"), 6 - 2 * stacksLeft);
    // Among the pictures of its states, only the one whose health equals the stacks left may be
    // visible; the others are scaled to nothing.
    for (const auto& state : hive->Node().GetAllInChildren<StateObject>()) {
      EXPECT_EQ(state->Node().LocalScale().x > 0, state->Health() == stacksLeft);
    }
    // The time away ends the rest, and a single frame must be enough for the hive to notice.
    game.PassTime(30);
    game.Step();
    EXPECT_FALSE(hive->IsFreeze());
  }
  Use(cell, 2);
  EXPECT_EQ(board->Count("01_fruit_01"), 6);
  EXPECT_FALSE(hive);
  // Energy is still full, so none of these taps cost any.
  EXPECT_EQ(Player().GetCountEnergy(), 100);
}

using Chests = support::MainBoardTest;

TEST_F(Chests, OneOpensAtATimeAndGivesItsForcedItemFirst) {
  Start({.level = 105, .board = {{{"01_chest", 3, 4}, {"01_chest", 0, 0}}}});
  // Once the first chest is opening it cannot be merged, and the second refuses to open and says
  // why.
  Use({3, 4}, 2);
  EXPECT_TRUE(At<Chest>(3, 4)->CheckOpeningState());
  EXPECT_FALSE(At<Chest>(3, 4)->IsAvailableMerge());
  EXPECT_EQ(At<Chest>(3, 4)->GetCostSpeedUp(), 3);
  Use({0, 0});
  EXPECT_TRUE(Says(38));
  EXPECT_FALSE(At<Chest>(0, 0)->GetOpen());

  ComeBackAfter(60);
  EXPECT_EQ(board->ItemAt({3, 4})->Node().Get<Animator>()->CurrentState(), "stay_opened");
  // The forced item comes on the first use. It must not come again after the relaunch, so whether
  // it was given has to be saved.
  Use({3, 4});
  EXPECT_EQ(board->Count("01_crystal_01"), 1);
  ComeBackAfter(0);
  Use({3, 4}, 4);
  EXPECT_EQ(board->Count("01_crystal_01"), 1);
  EXPECT_EQ(board->Count("01_chest"), 1);
  // The six are the unopened chest, the crystal and four items from the last four taps; the
  // emptied chest has gone.
  EXPECT_EQ(MainBoard().GetAllItems().size(), 6u);
}

TEST_F(Chests, OneWithoutWeightsGivesItsRowsInOrder) {
  Start();
  const Ref<Chest> parcel = Put<Chest>({"parcel", 3, 4});
  // The first tap opens the parcel without any waiting, as the sound of the ended timer shows.
  // Each later tap gives one item.
  Use({3, 4});
  EXPECT_EQ(Heard("timer_end_on_chest"), 1);
  for (const char* item : {"01_tools_01", "02_tools_01", "03_tools_01"}) {
    // The sound belongs to the emptying: it is still unheard before the last item and heard once
    // after it.
    EXPECT_EQ(Heard("fortune"), 0);
    Use({3, 4});
    EXPECT_EQ(board->Count(item), 1);
  }
  EXPECT_EQ(Heard("fortune"), 1);
  EXPECT_FALSE(parcel);
}

TEST_F(Chests, OneThatGivesItsRowsInOrderGoesOnWhereItStoppedAfterARelaunch) {
  Start();
  Put<Chest>({"parcel", 3, 4});
  // One tap opens and one gives the first row. After the relaunch two taps give the second and
  // third, so both the open state and the position are kept.
  Use({3, 4}, 2);
  EXPECT_EQ(board->Count("01_tools_01"), 1);
  ComeBackAfter(0);
  Use({3, 4}, 2);
  EXPECT_EQ(board->Count("01_tools_01"), 1);
  EXPECT_EQ(board->Count("02_tools_01"), 1);
  EXPECT_EQ(board->Count("03_tools_01"), 1);
  EXPECT_EQ(board->Count("parcel"), 0);
}

using Caskets = support::MainBoardTest;

TEST_F(Caskets, ATapButNoDragMakesAnOfferThatStands) {
  Start({.level = 105, .board = {{{"04_toolbox", 0, 0}, {"01_casket", 2, 2}}}}, {"04_tools_01"});
  // Moving a casket must not draw its offer; only looking inside does.
  board->Drag({2, 2}, {3, 4});
  board->Settle();
  EXPECT_THAT(At<Casket>(3, 4)->GetItemsData(), testing::IsEmpty());

  const auto lookInside = [&] {
    board->Tap({3, 4});
    return At<Casket>(3, 4)->GetItemsData();
  };
  const std::vector<std::string> offer = lookInside();
  EXPECT_THAT(offer.at(0), testing::HasSubstr("01_tools"));
  ComeBackAfter(0);
  // Without the toolbox a new draw would have other generators to go by. An equal offer shows that
  // the first one was saved and not drawn again.
  MainBoard().RemoveItemEditor(0, 0);
  EXPECT_EQ(lookInside(), offer);
}

TEST_F(Caskets, ATapOpensTheChoiceAndTheCardTakenLiesInItsCell) {
  Start({.level = 105, .board = {{{"04_toolbox", 0, 0}, {"01_casket", 3, 4}}}}, {"04_tools_01"});
  board->Tap({3, 4});
  game.Wait(2.5);
  const std::vector<Ref<hud::CasketItem>> cards = game.FindAll<hud::CasketItem>();
  ASSERT_FALSE(cards.empty());
  // The data is copied before the taps, because it is needed after the choice has closed.
  const std::string chosen = cards[0]->ItemData();
  game.Tap(cards[0]);
  game.Wait(1);
  game.DoubleTap(game.Get("TakeButton")->WorldPosition());
  board->Settle();

  // The card's text is turned back into item settings to compare it with what now lies in the
  // casket's own cell.
  EXPECT_EQ(board->ItemAt({3, 4})->ItemSettings(), merge::MergeController::Instance().FindItemSettings(chosen));
  EXPECT_EQ(board->Count("01_casket"), 0);
  EXPECT_EQ(Heard("take_item_in_casket"), 1);
  EXPECT_EQ(board->Faults(), "");
}

TEST_F(Caskets, TheOfferLeansOnTheOrdersAndFillsUpFromTheGenerators) {
  Start({.level = 105,
         .board = {{{"04_toolbox", 0, 0}, {"04_basket", 1, 0}, {"03_windmill", 2, 0}, {"05_fruit_01", 3, 0}}}});
  // Of the three orders, tools have a generator and lead each offer. The wanted fruit already lies
  // on the board, and nothing of the sea group turns up among the items offered.
  const ItemSettingsList ordered = {ItemNamed("04_tools_01"), ItemNamed("05_fruit_01"), ItemNamed("03_sea_01")};

  std::set<std::string> offered;
  int withEnergy = 0;
  // The offers are random, so many are drawn: often enough that each possible item appears, and
  // that the share with energy can be measured.
  for (int i = 0; i < 300; ++i) {
    std::set<std::string> groups;
    const ItemSettingsList offer = GetNeedItemsForCasket(MainBoard(), ordered);
    for (const Ref<ItemSettings>& item : offer) {
      offered.insert(item->GetItemName());
      groups.insert(item->GetGroupName());
    }
    ASSERT_EQ(offer.size(), 3u);
    ASSERT_EQ(groups.size(), 3u);
    ASSERT_EQ(offer.front()->GetGroupName(), "01_tools");
    withEnergy += groups.contains("01_energy");
  }
  // A set is sorted and free of duplicates, so the list must be written in alphabetical order.
  EXPECT_THAT(offered, ElementsAre("01_bakery_01", "01_energy_01", "01_fruit_01", "02_bakery_01", "02_energy_01",
                                   "02_fruit_01", "02_tools_01", "03_bakery_01", "03_fruit_01", "03_tools_01"));
  // About 62 of 300, one in five, contain energy. The margin of 25 allows for chance, so 37 to 87
  // pass.
  EXPECT_NEAR(withEnergy, 62, 25);
}

}  // namespace
}  // namespace game::board
