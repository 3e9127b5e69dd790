/*
 * Checks the dialog that explains an item, the search for something that produces it, and the sale
 * marker. AskAbout goes the player's way, from a tap on the board through the panel's About
 * button, while other tests open the dialog directly. Cells turns a section of the dialog into
 * names, and Search turns the search results into places, so that both can be compared with plain
 * lists.
 */
#include "game/board/cell.h"
#include "game/board/views/finder_item.h"
#include "game/hud/info/info_item.h"
#include "game/hud/info/item_info_dialog.h"
#include "game/hud/info/item_search.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/text/text_manager.h"
#include "game/store/sale_data.h"
#include "game/support/main_board_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {
namespace {

using support::ItemNamed;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class ItemInfo : public support::MainBoardTest {
 protected:
  // The cell must be free, and it stays occupied afterwards, so a second call in the same test
  // uses another one.
  void AskAbout(const support::PlacedItem& placed) {
    Put<Item>(placed);
    board->Tap({placed.x, placed.y});
    game.Tap(game.WaitFor("InfoPanel/AboutButton"));
    game.Wait(1);
  }

  // The names of a section's items, with "?" for a question mark.
  std::vector<std::string> Cells(const std::string& section) const {
    std::vector<std::string> names;
    for (const auto& cell : game.Get("ItemInfo/" + section)->GetAllInChildren<hud::InfoItem>()) {
      names.push_back(cell->ItemSettings() ? cell->ItemSettings()->GetItemName() : "?");
    }
    return names;
  }

  // Cells of the board as "3_4", or the tags of other places.
  static std::vector<std::string> Search(const std::string& name) {
    // A target with a tag lies off the board, such as the storage or the box. Without a tag its
    // node must carry an Item, whose cell gives the place.
    std::vector<std::string> places;
    for (const hud::SearchTarget& target : hud::ItemSearch::FindClosestSearchTargets(ItemNamed(name))) {
      places.push_back(target.tag.empty() ? target.node->Get<Item>()->GetCell()->GetCoordinates().Serialize()
                                          : std::string(target.tag));
    }
    return places;
  }
};

TEST_F(ItemInfo, ShowsWhatWasMetOrOrderedAndLeadsOnToTheSource) {
  Start({.level = 105}, {"04_bakery_01"});
  Put<Item>({"04_windmill", 0, 0});
  AskAbout({"02_bakery_01", 3, 4});
  std::vector<std::string> chain = Cells("Chain");
  // The chain is cut to its first five levels. The 02 is known because it lies on the board and
  // the 04 because it is ordered; the levels between and around them stay hidden.
  chain.resize(5);
  EXPECT_THAT(chain, ElementsAre("?", "02_bakery_01", "?", "04_bakery_01", "?"));
  EXPECT_THAT(Cells("Products"), ElementsAre("04_windmill"));

  game.Tap("Products/AboutButton");
  game.Wait(1);
  // The source opens in place of the first dialog and not on top of it, so one dialog is still
  // active.
  EXPECT_EQ(Dialogs().GetCountActiveDialogs(), 1);
  EXPECT_EQ(game.TextOf("ItemInfo/Title"), shell::GetText(ItemNamed("04_windmill")->GetTitleTextId()));
  EXPECT_THAT(Cells("Products"), testing::Contains("01_bakery_01"));
  EXPECT_THAT(Cells("NextLevel"), testing::Contains("01_bakery_01"));

  game.Tap("ItemInfo/CloseButton");
  game.Wait(1);
  // The dialog also opens from settings alone, with no item on the board. What leads to this one
  // has not been met, so its section shows a question mark.
  Dialogs().Open<hud::ItemInfoDialog>(ui::TypeDialog::ItemInfo, 0, ItemNamed("01_casket"), nullptr);
  game.Wait(1);
  EXPECT_THAT(Cells("Products"), ElementsAre("?"));
}

TEST_F(ItemInfo, TheSearchFliesASparkToTheGeneratorOrSaysThatThereIsNone) {
  Start();
  AskAbout({"02_bakery_01", 3, 4});
  game.Tap("SearchButton");
  game.Wait(1);
  EXPECT_TRUE(Says(602));

  // A 03_windmill can produce bakery items, so the same search now succeeds. It closes the dialog
  // and sends the spark, which must be within one unit of the windmill after 1.3 seconds.
  Put<Item>({"03_windmill", 0, 7});
  AskAbout({"02_bakery_01", 5, 2});
  game.Tap("SearchButton");
  game.Wait(1.3);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  EXPECT_EQ(Heard("find_spawner"), 1);
  const Vec2 miss = game.Find<FinderItem>()->Node().WorldPosition() - board->PositionOf({0, 7});
  EXPECT_NEAR(std::hypot(miss.x, miss.y), 0, 1);
}

// Each step adds something that is a shorter way than all before it.
TEST_F(ItemInfo, TheSearchPrefersTheShortestWay) {
  Start();
  // The confirmation does not have to appear, so it is answered only if it is visible.
  const auto store = [&](const std::string& name) {
    game.Drag(Put<Item>({name, 6, 6})->GetGlobalPosition(), "StorageButton");
    game.Wait(1);
    if (game.IsVisible("StorageConfirmation")) game.Tap(game.WaitFor("StorageConfirmation/ConfirmButton"));
    game.Wait(1);
  };
  // Adding the data does not by itself refresh the item shown for the box, hence the second call.
  const auto box = [&](const std::string& name) {
    Strip().BoxController()->AddItemData(ItemNamed(name));
    Strip().BoxController()->UpdateBoxItem(false);
  };
  const std::string bread = "05_bakery_01";

  EXPECT_THAT(Search(bread), IsEmpty());
  Put<Item>({"02_windmill", 0, 0, true});
  EXPECT_THAT(Search(bread), ElementsAre("0_0"));
  Put<Item>({"02_windmill", 1, 0});
  // Both windmills are of the same level, so both are returned, but the open one comes before the
  // covered one.
  EXPECT_THAT(Search(bread), ElementsAre("1_0", "0_0"));
  store("03_windmill");
  EXPECT_THAT(Search(bread), ElementsAre("storage"));
  box("03_windmill");
  EXPECT_THAT(Search(bread), ElementsAre("box"));
  // A covered 03_windmill does not beat the one in the box. Open ones do, and as the two are
  // equally good, their order is left free below.
  Put<Item>({"03_windmill", 2, 0, true});
  EXPECT_THAT(Search(bread), ElementsAre("box"));
  Put<Item>({"03_windmill", 3, 0});
  Put<Item>({"03_windmill", 4, 0});
  EXPECT_THAT(Search(bread), UnorderedElementsAre("3_0", "4_0"));
}

TEST_F(ItemInfo, ASaleMarkerSendsAPlayerShortOfCrystalsToTheStoreAndLeavesWhenTheItemIsBought) {
  Start({.level = 105, .crystals = 0});
  // Held by reference, so the check of boughtItems further down sees the player's current data and
  // not a copy from before the tap.
  const store::SaleData& sale = Player().SaleData();
  const Ref<ItemSettings> item = sale.GetItemsSettings().at(0);
  const auto open = [&] {
    Dialogs().Open<hud::ItemInfoDialog>(ui::TypeDialog::ItemInfo, 0, item, nullptr);
    game.Wait(1);
  };
  open();
  game.Tap(game.Get("ItemInfo/SaleMarker/BuyButton")->WorldPosition());
  // The store dialog may not exist yet, so the result of the search is tested before it is asked
  // for its state.
  const auto isStoreShowing = [] {
    const Ref<ui::Dialog> store = Dialogs().SearchDialogByType(ui::TypeDialog::Store);
    return store && store->IsShowingOrShown();
  };
  // The store must not be up after 0.3 seconds but must be after 0.6, when the item dialog is
  // gone. Nothing has been bought, and the balance is still zero.
  game.Wait(0.3);
  EXPECT_FALSE(isStoreShowing());
  game.Wait(0.3);
  EXPECT_TRUE(isStoreShowing());
  EXPECT_FALSE(Dialogs().IsHaveDialog(ui::TypeDialog::ItemInfo));
  EXPECT_TRUE(sale.boughtItems.empty());
  EXPECT_EQ(Player().countCrystals, 0);

  Dialogs().SearchDialogByType(ui::TypeDialog::Store)->Hide(true);
  game.Wait(1);
  open();
  // Without a visible marker here, its absence at the end would prove nothing, so the test stops.
  ASSERT_TRUE(game.IsVisible("ItemInfo/SaleMarker"));
  // Bought elsewhere, as in the store, while the dialog is open.
  Player().SaleData().BuyItem(item);
  game.Wait(1);
  EXPECT_FALSE(game.IsVisible("ItemInfo/SaleMarker"));
}

}  // namespace
}  // namespace game::board
