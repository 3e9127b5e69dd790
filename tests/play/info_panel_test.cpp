/*
 * Checks the panel that describes the selected item and offers ways to sell it, open it or speed
 * it up. Select puts an item on the board and taps it, Offers and Price read the visible buttons,
 * and Press taps one of them. The tests then look at the player's balance and at the item itself,
 * because a press must change both. Waits follow taps so that the panel has time to update before
 * it is read.
 */
#include "game/hud/info/info_panel.h"

#include "game/board/generators/bubble_controller.h"
#include "game/board/generators/chest.h"
#include "game/board/generators/factory.h"
#include "game/board/generators/spawner.h"
#include "game/hud/info/item_info_dialog.h"
#include "game/merge/merge_controller.h"
#include "game/merge/merge_settings.h"
#include "game/shell/text/text_manager.h"
#include "game/support/main_board_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {
namespace {

using support::ItemNamed;
using testing::ElementsAre;
using testing::IsEmpty;

class InfoPanel : public support::MainBoardTest {
 protected:
  // T must be the real type of the placed item, so that the caller can use its own methods, such
  // as IsFreeze of a Spawner.
  template <class T = Item>
  Ref<T> Select(const support::PlacedItem& placed) {
    const Ref<T> item = Put<T>(placed);
    board->Tap({placed.x, placed.y});
    game.Wait(1);
    return item;
  }

  // On the button's pivot, where the developer bot taps too.
  void Press(const std::string& button) {
    game.Tap(game.WaitFor("InfoPanel/" + button)->WorldPosition());
    game.Wait(1.1);
  }

  // The names come in the order of this list and not in that of the layout, so ElementsAre in the
  // tests relies on it.
  std::vector<std::string> Offers() const {
    std::vector<std::string> shown;
    for (const std::string name : {"Advertising", "Crystals", "Time", "Star"}) {
      if (game.IsVisible("InfoPanel/" + name + "Button")) shown.push_back(name);
    }
    return shown;
  }

  std::string Price() const { return game.TextOf("InfoPanel/CrystalsButton"); }
  bool IsShown() const { return game.Find<hud::InfoPanel>()->IsShown(); }
};

TEST_F(InfoPanel, SellsAChipOnceAndLeaves) {
  Start();
  Select({"05_fruit_01", 3, 4});
  const int cost = ItemNamed("05_fruit_01")->GetSellCost();
  EXPECT_EQ(game.TextOf("InfoPanel/Level"), "Level 5");
  EXPECT_EQ(game.TextOf("InfoPanel/StarButton"), std::to_string(cost));
  EXPECT_THAT(Offers(), ElementsAre("Star"));

  // Two quick taps must sell the item once: the stars equal one cost, not two.
  game.DoubleTap(game.Get("InfoPanel/StarButton")->WorldPosition());
  game.Wait(3);
  EXPECT_EQ(Player().GetCountStar(), cost);
  EXPECT_EQ(board->NameAt({3, 4}), "");
  EXPECT_FALSE(IsShown());
}

TEST_F(InfoPanel, OffersNothingForCoveredItemsAndKeepsABoxedOneSecret) {
  Start();
  Select({"05_fruit_01", 3, 4, true});
  EXPECT_EQ(game.TextOf("InfoPanel/Description"), shell::GetText(23));
  EXPECT_THAT(Offers(), IsEmpty());

  // The second item is selected through the board and not by a tap. Its panel must show the
  // general text and no About button, which would lead to the item's details.
  MainBoard().SelectCell(Put<Item>({"05_fruit_01", 5, 4, true, true})->GetCell());
  game.Wait(1);
  EXPECT_EQ(game.TextOf("InfoPanel"), shell::GetText(49));
  EXPECT_FALSE(game.IsVisible("InfoPanel/AboutButton"));
}

TEST_F(InfoPanel, SpeedsUpAGeneratorAtThePriceOfTheClick) {
  Start({.level = 105, .crystals = 10});
  const auto pump = Select<Spawner>({"pump", 3, 4});
  EXPECT_THAT(Offers(), IsEmpty());
  Use({3, 4}, 4);
  game.Wait(1);
  EXPECT_THAT(Offers(), ElementsAre("Advertising", "Crystals"));
  EXPECT_EQ(Price(), "3");

  // The price falls as the generator cools down. It was 3 when shown and is 2 after this wait, so
  // the press must leave 10 - 2 = 8 crystals.
  game.Wait(20);
  Press("CrystalsButton");
  EXPECT_EQ(Player().GetCountCrystals(), 8);
  EXPECT_FALSE(pump->IsFreeze());
  EXPECT_THAT(Offers(), IsEmpty());
}

TEST_F(InfoPanel, AnAdvertisementSpeedsUpAGeneratorAndThenRestsForThreeMinutes) {
  Start();
  const auto pump = Select<Spawner>({"pump", 3, 4});
  Use({3, 4}, 4);
  game.Wait(1);
  Press("AdvertisingButton");
  // The length of the advertisement is not fixed here, so the test waits for its effect. The
  // tolerance of 2 covers the time that has already run off the 180.
  game.WaitUntil([&] { return !pump->IsFreeze(); });
  EXPECT_NEAR(Player().GetAdvertisingCoolDownForInfoPanel(), 180, 2);

  // The advertisement made the generator ready, so it has to be drained again. The second press
  // comes within the three minutes and must leave it frozen.
  Use({3, 4}, 4);
  Press("AdvertisingButton");
  EXPECT_TRUE(pump->IsFreeze());
}

TEST_F(InfoPanel, TheAdvertisementsClockOutlastsARestart) {
  Start();
  // An empty big stack forces a wait of 240 seconds. The generator is therefore still frozen at
  // the end of the test, about 181 seconds later, and the button stays on offer.
  Put<Spawner>({"pump", 3, 4})->DecrementBigStack(10);
  Player().SetAdvertisingCoolDownForInfoPanel(180);
  // Of 180 seconds 30 are left, and the tap and the wait take a little more, so the text starts
  // with 00:2. The wait of 30 below then runs past zero, and the icon replaces the time.
  ComeBackAfter(150);
  board->Tap({3, 4});
  game.Wait(1);
  EXPECT_THAT(game.TextOf("InfoPanel/AdvertisingButton"), testing::StartsWith("00:2"));
  EXPECT_FALSE(game.IsVisible("AdvertisingButton/Icon"));

  game.Wait(30);
  EXPECT_EQ(game.TextOf("InfoPanel/AdvertisingButton"), "");
  EXPECT_TRUE(game.IsVisible("AdvertisingButton/Icon"));
}

TEST_F(InfoPanel, OpensAChestAndOffersAnAdvertisementOnlyNearTheEnd) {
  Start({.level = 105, .crystals = 10});
  const auto chest = Select<Chest>({"02_chest", 3, 4});
  EXPECT_THAT(Offers(), ElementsAre("Time"));
  Press("TimeButton");
  EXPECT_THAT(Offers(), ElementsAre("Crystals"));

  // This leaves 88 seconds until the chest opens. Selecting another item and coming back makes the
  // panel work out its offers afresh.
  game.PassTime(chest->GetLeftTimeToOpening() - 88);
  Select({"01_fruit_01", 0, 0});
  board->Tap({3, 4});
  game.Wait(1);
  EXPECT_THAT(Offers(), ElementsAre("Advertising", "Crystals"));
  Press("CrystalsButton");
  EXPECT_EQ(Player().GetCountCrystals(), 5);
  EXPECT_FALSE(chest->CheckOpeningState());
  EXPECT_THAT(Offers(), IsEmpty());
}

TEST_F(InfoPanel, FollowsOnlyTheSelectedFactory) {
  Start({.level = 105, .crystals = 10});
  const auto press = Select<Factory>({"press", 3, 4});
  press->SetActiveRecipes({{0, 100}});
  game.Wait(1);
  EXPECT_EQ(Price(), "6");
  // The panel must follow the press to its end: 10 - 6 leaves 4 crystals, and the output is there
  // at once.
  Press("CrystalsButton");
  EXPECT_EQ(Player().GetCountCrystals(), 4);
  EXPECT_TRUE(press->CheckHaveOutputItems());

  Select({"01_fruit_01", 0, 0});
  // A handler left on the old factory would let it go on changing a panel that now describes
  // another item.
  EXPECT_FALSE(press->OnChangeFreeze.HasHandlerOf(game.Find<hud::InfoPanel>().Get()));
}

TEST_F(InfoPanel, BurstsABubbleAndOffersAnAdvertisementOnlyForALowItem) {
  Start({.level = 105, .crystals = 100}, {"07_fruit_01"});
  const auto selectBubble = [&](const std::string& name) {
    const Ref<Item> item = Put<Item>({name, 3, 4});
    BubbleController& bubbles = *BoardScreen().BubbleController();
    // One merge is not certain to make a bubble, so merges are reported until one appears. The
    // limit of 500 keeps a failure from looping for ever.
    for (int i = 0; i < 500 && !bubbles.IsHaveBubble(); ++i) MainBoard().InvokeOnMerge(item);
    // The board is emptied so that the item counted after the purchase can only be the one from
    // the bubble.
    MainBoard().RemoveAllItems();
    game.Wait(2);
    game.Tap(bubbles.GetBubbles().at(0)->GetGlobalPosition());
    game.Wait(1);
  };

  selectBubble("03_fruit_01");
  EXPECT_THAT(Offers(), ElementsAre("Advertising", "Crystals"));
  const int price = std::stoi(Price());
  Press("CrystalsButton");
  EXPECT_EQ(Player().GetCountCrystals(), 100 - price);
  EXPECT_EQ(board->Count("03_fruit_01"), 1);
  EXPECT_FALSE(IsShown());

  selectBubble("04_fruit_01");
  EXPECT_THAT(Offers(), ElementsAre("Crystals"));
}

TEST_F(InfoPanel, ExplainsEveryItemOfTheCatalogue) {
  Start();
  // There are no expectations in the loop: it exists to run the panel and the dialog once for each
  // item that can be selected. The trace names the item if something fails on the way.
  for (const auto& group : merge::MergeController::Instance().GetAllMergeSettings()) {
    for (const Ref<ItemSettings>& settings : group->GetAllItemSettings()) {
      SCOPED_TRACE(settings->GetHash());
      const Ref<Item> item = board->Put({settings->GetGroupName() + "/" + settings->GetSettingName(), 0, 8});
      if (item->IsAvailableSelect()) {
        MainBoard().SelectCell(item->GetCell());
        Dialogs().Open<hud::ItemInfoDialog>(ui::TypeDialog::ItemInfo, 0, settings, item)->HideImmediately(true);
      }
      // The same cell serves every item, so it must be free again before the next one is put
      // there.
      MainBoard().RemoveItem(item, false);
      game.Step();
    }
  }
}

}  // namespace
}  // namespace game::board
