/*
 * Plays the store and the dialogs around it: buying energy, crystals, packs and daily items, and
 * the offers that open the store by themselves. A typical test starts a prepared player, taps a
 * card's button, and compares the crystals, the energy and the count in the box with what was
 * shown or priced. What is bought for crystals leaves the store open, while a purchase for money
 * closes it and brings up a reward dialog, which TakeRewards reads and dismisses. Tests that need
 * particular offers write them into the saved profile before the launch.
 */
#include <numeric>
#include <regex>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/settings/item_settings.h"
#include "game/hud/info/item_info_dialog.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/views/sub_task_item.h"
#include "game/profile/user.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/store/containers/nested_scroll_rect.h"
#include "game/store/containers/packs_container.h"
#include "game/store/offer_of_the_day.h"
#include "game/store/offers/offers.h"
#include "game/store/sale_data.h"
#include "game/store/store_dialog.h"
#include "game/support/board.h"
#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "support/screen_reader.h"

namespace game::store {
namespace {

using ui::TypeDialog;
using namespace std::string_literals;

// The sale draws on what the board and the orders give it, so most tests of the sale start with
// these on the board. The test of a sale of another size adds them later, to make the number of
// items change.
const std::vector<support::PlacedItem> kGenerators{{"basket/04_basket", 2, 4}, {"toolbox/04_toolbox", 4, 4}};

class StorePlay : public support::GameTest {
 protected:
  static bool IsOpen(TypeDialog type) { return Dialogs().IsHaveDialog(type); }
  static int CountInBox() { return static_cast<int>(Strip().BoxController()->GetAllItemsSettings().size()); }

  void WaitForStore() { game.WaitFor("Store/CloseButton"); }
  void OpenStore() {
    App().MainScene()->OpenStoreDialog(0);
    WaitForStore();
  }
  void CloseStore() {
    game.Tap("Store/CloseButton");
    game.WaitUntil([] { return !IsOpen(TypeDialog::Store); });
    game.Wait(0.5);
  }
  // Finds a section by its name with "(Clone)" added. Some sections hold their cards under a
  // "Cards" child and others directly in "Content", so both are tried. The index counts the cards
  // as built, from 0, which is not always the position in the sale: an unknown item gets no card.
  Ref<SceneObject> Card(std::string_view container, int card) {
    const Ref<ScrollView> list = game.Find<StoreDialog>()->ScrollRect();
    const auto section = list->Content()->FindChild(std::string(container) + "(Clone)")->FindChild("Content");
    const auto cards = section->FindChild("Cards") ? section->FindChild("Cards") : section;
    return &cards->Child(card);
  }
  // Scrolls to a card, and taps its button.
  void Buy(std::string_view container, int card) { ScrollToAndTap(Card(container, card)->FindDescendant("BuyButton")); }
  void ScrollToAndTap(Ref<SceneObject> button) {
    // The button has to be in view to be tapped, and the step lets the scrolled position take hold
    // before the tap.
    shell::ScrollRectExtensions::FocusOnItem(game.Find<StoreDialog>()->ScrollRect(), button);
    game.Step();
    game.Tap(button);
    game.Wait(1);
  }
  // Gives the counts that the reward dialog showed.
  std::string TakeRewards() {
    // Long enough for the store to leave and for the reward dialog to show its counts. They must
    // be read before the tap, since that tap closes the dialog.
    game.Wait(4.5);
    EXPECT_FALSE(IsOpen(TypeDialog::Store));
    const std::string counts = game.TextOf("StoreReward/Rewards");
    game.Tap(kZero);
    game.WaitUntil([] { return !IsOpen(TypeDialog::StoreReward); });
    game.Wait(0.5);
    return counts;
  }
  void OpenBuyEnergy() {
    App().MainScene()->OpenBuyEnergyDialog();
    game.Wait(1);
  }
  // For buttons that are in view already; those further down the store's list go through
  // ScrollToAndTap.
  void TapAndWait(const char* name) {
    game.Tap(name);
    game.Wait(1.5);
  }
};

TEST_F(StorePlay, EnergyIsFreeOnceThenDearerEachTime) {
  Start({.crystals = 35, .energy = 0});
  OpenBuyEnergy();
  EXPECT_FALSE(game.IsVisible("BuyEnergy/WatchButton"));
  // Three jars of 100 energy make 300, and their prices of 0, 10 and 20 leave 5 of the 35
  // crystals.
  for (const char* price : {"Free", "10", "20"}) {
    if (!IsOpen(TypeDialog::BuyEnergy)) OpenBuyEnergy();
    EXPECT_EQ(game.TextOf("BuyEnergy/BuyButton"), price);
    // The double tap must buy a single jar; a second purchase would show in the next price and in
    // the final counts.
    game.DoubleTap("BuyEnergy/BuyButton");
    game.Wait(1.5);
  }
  EXPECT_EQ(Player().countEnergy, 300);
  EXPECT_EQ(Player().countCrystals, 5);

  // The 5 crystals left do not cover another jar, so the button adds no energy and leads to the
  // store instead.
  OpenBuyEnergy();
  TapAndWait("BuyEnergy/BuyButton");
  EXPECT_EQ(Player().countEnergy, 300);
  EXPECT_TRUE(IsOpen(TypeDialog::Store));
}

// The first jar costs nothing, so its button says so without the crystal that stands beside a price.
TEST_F(StorePlay, AGeneratorWithoutEnergyOffersTheFirstJarWithoutACrystal) {
  Start({.level = 105, .crystals = 35, .energy = 0, .board = kGenerators});
  const support::Board board = support::Board::Open(game);
  board.Tap({4, 4});
  board.Tap({4, 4});
  game.WaitFor("BuyEnergy/BuyButton");
  EXPECT_EQ(game.TextOf("BuyEnergy/BuyButton"), "Free");
  EXPECT_FALSE(game.IsVisible("BuyEnergy/BuyButton/IconPlace"));

  TapAndWait("BuyEnergy/BuyButton");
  EXPECT_EQ(Player().countEnergy, 100);
  // With the free jar gone, the same button shows its price and the crystal beside it.
  OpenBuyEnergy();
  EXPECT_EQ(game.TextOf("BuyEnergy/BuyButton"), "10");
  EXPECT_TRUE(game.IsVisible("BuyEnergy/BuyButton/IconPlace"));
}

TEST_F(StorePlay, AnAdvertisementGivesEnergyAndLocks) {
  Start({.flags = {"buy_energy"}});
  game.Wait(3);
  OpenBuyEnergy();
  TapAndWait("BuyEnergy/WatchButton");
  EXPECT_EQ(Player().countEnergy, 125);

  OpenBuyEnergy();
  EXPECT_FALSE(game.IsVisible("BuyEnergy/WatchButton"));
  EXPECT_TRUE(game.IsVisible("BuyEnergy/Lock"));
  // After 600 seconds the lock gives way to the button in the dialog that is still open, with no
  // need to open it again.
  game.PassTime(600);
  game.WaitFor("BuyEnergy/WatchButton");
  EXPECT_FALSE(game.IsVisible("BuyEnergy/Lock"));
}

TEST_F(StorePlay, LeavingWithoutEnergyBringsTheEnergyPackOnceADay) {
  Start({.energy = 0, .flags = {"buy_energy"}});
  Player().WasOpenedMoreGames();
  OpenBuyEnergy();
  // Closing the dialog without energy is what opens the store here; the test does not open it
  // itself.
  game.Tap("BuyEnergy/CloseButton");
  WaitForStore();
  game.Tap("EnergyPack/Medium/BuyButton");
  TakeRewards();
  EXPECT_EQ(Player().countEnergy, 900);

  // The energy is put back to zero, so only the day stands in the way of a second pack. The same
  // call adds nothing on the first day and one offer once the date has moved on.
  Player().SetCountEnergy(0, true);
  Player().Offers().OnCloseBuyEnergyDialog();
  EXPECT_TRUE(Player().Offers().offers.empty());
  game.SetDate({2026, 6, 16});
  Player().Offers().OnCloseBuyEnergyDialog();
  EXPECT_EQ(Player().Offers().offers.size(), 1u);
  // The energy pack sells three products of its own, and so has none to keep in the history.
  const std::vector<std::string>& history = Player().Offers().historyOffers;
  EXPECT_THAT(std::vector(history.end() - 2, history.end()), testing::Each(""));
}

TEST_F(StorePlay, DailyAndSaleItemsGoToTheBoxAndAreKept) {
  Start({.level = 105, .crystals = 500, .board = kGenerators});
  const int before = CountInBox();
  OpenStore();
  // Presses the free item twice and the paid one twice. The free one is given once and the paid
  // one sells both times, for 20 and then 40: three items in the box, and 440 of the 500 crystals
  // left.
  for (const int card : {0, 0, 1, 1}) Buy("OfferOfTheDayContainer", card);
  EXPECT_EQ(CountInBox(), before + 3);
  EXPECT_EQ(Player().countCrystals, 440);

  // Taken before the refresh, which draws other items into the sale.
  const auto item = Player().SaleData().GetItemsSettings().at(1);
  Buy("SalesContainer", 1);
  // The card is sold by now, so this press must change nothing.
  Buy("SalesContainer", 1);
  EXPECT_TRUE(Strip().BoxController()->CheckContainsItemSettings(item));
  EXPECT_TRUE(game.ShowsText("Sold"));
  ScrollToAndTap(game.Find<StoreDialog>()->Node().FindDescendant("RefreshButton"));
  game.Wait(1);
  EXPECT_FALSE(game.ShowsText("Sold"));
  // From 440 the refresh takes 10, and the item its cost just once.
  EXPECT_EQ(Player().countCrystals, 430 - SaleData::GetCost(item));
  Buy("SalesContainer", 0);

  const std::vector<std::string> sale = Player().SaleData().items;
  game.Relaunch();
  // Three daily items and two from the sale. Only position 0 is marked as bought, because the
  // refresh cleared the mark of the earlier purchase, and the paid offer has doubled twice, from
  // 20 to 80.
  EXPECT_EQ(CountInBox(), before + 5);
  EXPECT_EQ(Player().SaleData().items, sale);
  EXPECT_EQ(Player().SaleData().boughtItems, std::vector{0});
  EXPECT_EQ(Player().OfferOfTheDay().GetCostPaidOffer(), 80);

  // Two days later the free item can be had again, the paid one is back at 20 and the sale has no
  // purchases. The tolerance of 2 covers the time that runs while the game steps.
  game.PassTime(2 * 86400);
  game.Step(2);
  EXPECT_FALSE(Player().OfferOfTheDay().freeRewardHasBeenTakenAway);
  EXPECT_EQ(Player().OfferOfTheDay().GetCostPaidOffer(), 20);
  EXPECT_TRUE(Player().SaleData().boughtItems.empty());
  EXPECT_NEAR(Player().SaleData().remainingTimeToRegenerate, 21600, 2);
}

TEST_F(StorePlay, ASaleItemCanBeBoughtWhereItIsExplained) {
  Start({.level = 105, .crystals = 500, .board = kGenerators});
  support::Board::Open(game);
  // The sale holds what the orders ask for, and an order's item explains itself when tapped.
  const SaleData& sale = Player().SaleData();
  Ref<orders::SubTaskItem> request;
  // The last request that matches the sale is used. The assertion after the loop stops the test if
  // no order asks for anything in the sale.
  for (const Ref<orders::SubTaskItem>& each : game.FindAll<orders::SubTaskItem>()) {
    if (sale.CheckContainsItemSettings(each->ItemSettings())) request = each;
  }
  ASSERT_TRUE(request);
  const auto item = request->ItemSettings();
  // Purchases are remembered by position in the sale, not by item. The index is worked out before
  // buying, and after the relaunch it must still lead to an item that the box holds.
  const int position =
      static_cast<int>(std::ranges::find(sale.GetItemsSettings(), item) - sale.GetItemsSettings().begin());
  game.Wait(2);
  game.Tap(request);
  game.WaitFor("ItemInfo/SaleMarker/BuyButton");
  // The double tap must pay once: the marker goes away, and the item's cost is taken a single
  // time.
  game.DoubleTap("ItemInfo/SaleMarker/BuyButton");
  game.Wait(1);
  EXPECT_FALSE(game.IsVisible("ItemInfo/SaleMarker"));
  EXPECT_EQ(Player().countCrystals, 500 - SaleData::GetCost(item));
  EXPECT_TRUE(Strip().BoxController()->CheckContainsItemSettings(item));
  game.Relaunch();
  EXPECT_TRUE(Strip().BoxController()->CheckContainsItemSettings(Player().SaleData().GetItemsSettings().at(position)));
  EXPECT_EQ(Player().SaleData().boughtItems, std::vector{position});
}

TEST_F(StorePlay, TheOfferOfTheDayStartsAgainOnAnyOtherDate) {
  Start({.level = 105, .crystals = 500, .board = kGenerators});
  OpenStore();
  Buy("OfferOfTheDayContainer", 0);
  Buy("OfferOfTheDayContainer", 1);
  EXPECT_EQ(game.TextOf("PaidItem/BuyButton"), "40");
  EXPECT_EQ(game.TextOf("FreeItem/BuyButton"), "Taken");
  // Also when the device's clock is put back.
  game.SetDate({2026, 6, 14, 23, 0});
  // The store stays open through the change of date and has to show the new offer by itself.
  game.Wait(1);
  EXPECT_EQ(game.TextOf("PaidItem/BuyButton"), "20");
  EXPECT_EQ(game.TextOf("FreeItem/BuyButton"), "Free");
  // From 23:00 there is an hour to midnight, less the second just waited.
  EXPECT_EQ(game.TextOf("OfferOfTheDayContainer/Time"), "59m 59s");
}

TEST_F(StorePlay, TooFewCrystalsLeadToTheCrystals) {
  // One crystal short of the 20 that the paid item costs.
  Start({.level = 105, .crystals = 19});
  OpenStore();
  // Nothing is sold; the store moves to its crystals instead, which takes the paid item out of
  // view.
  Buy("OfferOfTheDayContainer", 1);
  EXPECT_EQ(Player().countCrystals, 19);
  EXPECT_TRUE(game.IsVisible("CrystalOfferItem"));
  EXPECT_FALSE(game.IsVisible("PaidItem"));
}

TEST_F(StorePlay, AnUnknownSaleItemIsHiddenAndKeepsItsPosition) {
  Start({.level = 104, .crystals = 500, .board = kGenerators});
  EXPECT_TRUE(Player().SaleData().items.empty());
  // The sale is empty at level 104, and reaching 105 draws its six items at once.
  Player().SetUserLevel(105);
  ASSERT_EQ(Player().SaleData().items.size(), 6u);
  Player().SaleData().items[0] = R"({"typeItem":"Chip","itemName":"gone","settingName":"gone","groupName":"gone"})";
  game.Relaunch();
  OpenStore();
  // The unknown item at position 0 has no card, so the first card sells position 1. The positions
  // are not closed up, and the purchase is kept under the sale's own numbering.
  Buy("SalesContainer", 0);
  EXPECT_EQ(Player().SaleData().boughtItems, std::vector{1});

  // The new draw has six items that can be shown while the store holds five cards. That mismatch
  // is reported as an error, which the test expects and collects.
  Player().SaleData().ForceGenerate();
  EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("5 cards for 6 items")));
  // A sixth card exists only if the cards were built anew.
  Buy("SalesContainer", 5);
  EXPECT_EQ(Player().SaleData().boughtItems, std::vector{5});
}

// The sale holds up to six items, as many as the board and the orders give it, and a new draw may hold more.
TEST_F(StorePlay, ASaleOfAnotherSizeRebuildsItsCardsAndSaysSo) {
  Start({.level = 105, .crystals = 500, .board = {{{"05_fruit_01", 2, 4}}}});
  const SaleData& sale = Player().SaleData();
  const size_t before = sale.GetItemsSettings().size();
  OpenStore();
  // Counts the children beside the first card, so it works only while the sale has at least one
  // card.
  const auto cards = [&] { return static_cast<size_t>(Card("SalesContainer", 0)->Parent()->ChildCount()); };
  EXPECT_EQ(cards(), before);

  const support::Board board(game, &board::MainBoard());
  // The generators go onto the board while the store is open, so the refresh that follows draws
  // from a different board.
  for (const support::PlacedItem& generator : kGenerators) board.Put(generator);
  ScrollToAndTap(game.Find<StoreDialog>()->Node().FindDescendant("RefreshButton"));
  // If the new draw happened to have the same size, the checks below would prove nothing.
  ASSERT_NE(sale.GetItemsSettings().size(), before);
  EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("cards for")));
  EXPECT_EQ(cards(), sale.GetItemsSettings().size());
}

TEST_F(StorePlay, TheStarterPackIsSoldOnce) {
  Start({.level = 115, .isStarterPackOwed = true});
  // The pack that is owed opens the store by itself at the launch. Once that is closed, the pack
  // can still be reached through its button.
  WaitForStore();
  CloseStore();
  game.Tap("StarterPackButton");
  WaitForStore();
  const int before = CountInBox();
  EXPECT_EQ(game.TextOf("StarterPack/BuyButton"), "$1.99");
  game.Tap("StarterPack/BuyButton");
  // The first number is the crystals. The single item that goes to the box shows no number, so the
  // text has two numbers only.
  EXPECT_EQ(TakeRewards(), "200 300");
  EXPECT_EQ(Player().countCrystals, 200);
  EXPECT_EQ(CountInBox(), before + 1);
  EXPECT_FALSE(game.IsVisible("StarterPackButton"));

  // A sold pack must be gone from the save as well, or the next launch would open the store for it
  // again.
  game.Relaunch(3);
  EXPECT_TRUE(Player().Offers().offers.empty());
  EXPECT_FALSE(IsOpen(TypeDialog::Store));
}

TEST_F(StorePlay, CardsGrantWhatTheyShow) {
  Start();
  OpenStore();
  EXPECT_EQ(game.TextOf("CrystalOfferItem"), "X100 $1.99");
  Buy("CrystalsContainer", 0);
  TakeRewards();
  EXPECT_EQ(Player().countCrystals, 100);

  OpenStore();
  Buy("PacksContainer", 3);
  // The first number is the pack's crystals: 2600 on top of the 100 bought before make 2700.
  EXPECT_EQ(TakeRewards(), "2600 2200 3 3 2 2");
  EXPECT_EQ(Player().countCrystals, 2700);
}

// The counts that a card shows, such as "X100" or "x250", in order.
std::vector<int> ShownCounts(const std::string& texts) {
  std::vector<int> counts;
  // A number counts only right after an X, so "X100 $1.99" gives 100 and leaves out the price.
  const std::regex count("[Xx]([0-9]+)");
  for (auto match = std::sregex_iterator(texts.begin(), texts.end(), count); match != std::sregex_iterator(); ++match)
    counts.push_back(std::stoi((*match)[1]));
  return counts;
}

// Writes numbers the way the reward dialog's text has them, with single spaces between: 3, 2 and 2
// become "3 2 2". No numbers give an empty text.
std::string Joined(const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
  return text;
}

TEST_F(StorePlay, EveryCardGrantsWhatItShows) {
  Start();
  // The number of cards in each section is written out here, so a card added to the store is not
  // tried until its section's count is raised.
  for (const auto& [container, count] : {std::pair{"CrystalsContainer", 6}, std::pair{"PacksContainer", 4}}) {
    for (int card = 0; card < count; ++card) {
      SCOPED_TRACE(testing::Message() << container << " " << card);
      // Opened anew for each card, because the purchase before it closed the store.
      OpenStore();
      // Only visible texts are read, so the card must be scrolled into view before its counts are
      // collected.
      shell::ScrollRectExtensions::FocusOnItem(game.Find<StoreDialog>()->ScrollRect(), Card(container, card));
      game.Step();
      std::string texts;
      for (const std::string& text : support::VisibleTexts(*Card(container, card))) texts += text + " ";
      const std::vector<int> shown = ShownCounts(texts);
      ASSERT_FALSE(shown.empty());
      const int crystals = Player().countCrystals;
      const int energy = Player().countEnergy;
      const int items = CountInBox();
      Buy(container, card);
      const std::string rewards = TakeRewards();
      EXPECT_EQ(Player().countCrystals - crystals, shown[0]);
      // A single number means a card with crystals alone, which has no items or energy to compare.
      if (shown.size() == 1) continue;
      // A pack shows its crystals and energy, then its items, and so does its reward, where a single item has no
      // number.
      std::vector<int> tiles = shown;
      // Drops the ones, which the reward leaves without a number: 2600, 2200, 3 and 1 on a card
      // are compared as "2600 2200 3".
      std::erase(tiles, 1);
      EXPECT_EQ(rewards, Joined(tiles));
      EXPECT_EQ(Player().countEnergy - energy, shown[1]);
      // Adds up the counts as shown, ones included, since a single item goes to the box too: 3 and
      // 1 make 4.
      EXPECT_EQ(CountInBox() - items, std::accumulate(shown.begin() + 2, shown.end(), 0));
    }
  }
}

TEST_F(StorePlay, EveryEventPageGrantsWhatItShows) {
  for (const char* subOffer : {"Small", "Medium", "Large"}) {
    SCOPED_TRACE(subOffer);
    // Each time a player who has never paid.
    game.Quit();
    support::Prepare(game, {.energy = 0, .flags = {"buy_energy"}});
    // Patched while the game is down, so that no purchase and no date of the energy pack carry
    // over from the round before.
    game.PatchSaved("profile", R"({"latestPurchases": [], "offers": {"lastDateEnergyPack": ""}})");
    game.Launch();
    Player().SetFlag("count_show_interstitial", 1);
    Player().Offers().OnShowInterstitialAd();
    WaitForStore();
    const std::string place = "NoAds/"s + subOffer;
    const std::vector<int> shown = ShownCounts(game.TextOf(place));
    ASSERT_EQ(shown.size(), 2u);
    game.Tap(place + "/BuyButton");
    TakeRewards();
    // This page shows energy first and crystals second, the other way round from a chest pack.
    EXPECT_EQ(Player().countEnergy, shown[0]);
    EXPECT_EQ(Player().countCrystals, shown[1]);
    EXPECT_TRUE(Player().IsPayer());

    // The first purchase gave energy. It is cleared so that the pack is offered, and so that the
    // total at the end is the pack's own amount.
    Player().SetCountEnergy(0, true);
    Player().Offers().OnCloseBuyEnergyDialog();
    WaitForStore();
    const std::string energyPlace = "EnergyPack/"s + subOffer;
    const std::vector<int> energy = ShownCounts(game.TextOf(energyPlace));
    ASSERT_EQ(energy.size(), 1u);
    game.Tap(energyPlace + "/BuyButton");
    TakeRewards();
    EXPECT_EQ(Player().countEnergy, energy[0]);
  }
}

TEST_F(StorePlay, ACancelledOrFailedPurchaseLeavesTheStoreAsItWas) {
  Start();
  OpenStore();
  // The first attempt is declined by hand in the platform's prompt; the second is made to fail by
  // the platform itself.
  game.Platform().prompter.answer = support::FakePrompter::Answer::OnScreen;
  Buy("CrystalsContainer", 0);
  EXPECT_TRUE(IsOpen(TypeDialog::Wait));
  TapAndWait("Decline");
  game.Platform().config.fail.purchase = true;
  Buy("CrystalsContainer", 0);

  // Both attempts were started, yet the store is the only dialog left, so the waiting dialog went
  // away each time.
  EXPECT_EQ(game.Platform().analytics.Events("start_real_purchase").size(), 2u);
  EXPECT_EQ(Dialogs().GetCountDialogs(), 1);
  EXPECT_EQ(Player().countCrystals, 0);
  EXPECT_FALSE(Player().IsPayer());
}

TEST_F(StorePlay, AnExpiredOfferGetsOneLastChance) {
  Start({.level = 115, .isStarterPackOwed = true});
  game.Quit();
  // The 7300 seconds away outlast the offer. It is still shown once more at the next launch, and
  // closing the store then removes it for good.
  game.PassTime(7300);
  game.Launch();
  WaitForStore();
  EXPECT_TRUE(game.ShowsText("Last chance!"));
  CloseStore();
  game.Wait(3);
  EXPECT_EQ(Dialogs().GetCountDialogs(), 0);
  EXPECT_TRUE(Player().Offers().offers.empty());

  game.Relaunch(3);
  EXPECT_FALSE(IsOpen(TypeDialog::Store));
}

TEST_F(StorePlay, PagesTurnAndOnlyASeenOneHasHadItsChance) {
  support::Prepare(game, {});
  // The energy pack has 2 seconds left, so it runs out while another page is in view.
  game.PatchSaved("profile", R"({"offers": {"offers": [
      {"nameOffer": "no_ads", "remainingTime": -1, "unlimited": true},
      {"nameOffer": "dig", "sku": "com.quillmoorgames.fennimark_dig_offer", "remainingTime": -1, "unlimited": true},
      {"nameOffer": "energy_pack", "remainingTime": 2}]}})");
  game.Launch();
  WaitForStore();
  const Offers::Offer energy = Player().Offers().offers.back();
  EXPECT_TRUE(game.IsVisible("Dig/BuyButton"));
  EXPECT_FALSE(energy->wasShownAfterLastChance);

  // A drag of 300 along one axis and only 20 along the other scrolls the list and must not turn
  // the page, even though it starts on the offers.
  game.Drag(Vec2{0, 500}, Vec2{20, 800});
  EXPECT_LT(game.Find<StoreDialog>()->ScrollRect()->VerticalNormalizedPosition(), 0.95f);
  game.Find<StoreDialog>()->ScrollRect()->SetVerticalNormalizedPosition(1);
  game.Wait(1);
  EXPECT_TRUE(game.IsVisible("Dig/BuyButton"));

  // A sideways drag turns the page to the energy pack, and only now does its last chance count as
  // shown.
  game.Drag(Vec2{200, 500}, Vec2{-200, 500});
  game.Wait(1);
  EXPECT_TRUE(energy->wasShownAfterLastChance);
  EXPECT_FALSE(game.IsVisible("Dig/BuyButton"));
  EXPECT_EQ(Player().Offers().lastOpenOfferName, "dig");
}

TEST_F(StorePlay, ASwipeOfAnyLengthTurnsOnePage) {
  support::Prepare(game, {});
  game.PatchSaved("profile", R"({"offers": {"offers": [
      {"nameOffer": "energy_pack", "remainingTime": 3000},
      {"nameOffer": "no_ads", "remainingTime": -1, "unlimited": true},
      {"nameOffer": "dig", "sku": "com.quillmoorgames.fennimark_dig_offer", "remainingTime": -1, "unlimited": true}]}})");
  game.Launch();
  WaitForStore();
  const Ref<NestedScrollRect> row = game.Find<NestedScrollRect>();
  // With three pages, 0 is the first, 0.5 the middle and 1 the last. A long swipe that ran on by
  // two pages would therefore end at 1.
  ASSERT_EQ(row->HorizontalNormalizedPosition(), 0);
  // A third of the page, and most of it.
  for (const float length : {350.0f, 600.0f, 850.0f}) {
    SCOPED_TRACE(length);
    game.Drag(Vec2{length / 2, 500}, Vec2{-length / 2, 500});
    game.Wait(1);
    EXPECT_FLOAT_EQ(row->HorizontalNormalizedPosition(), 0.5f);
    EXPECT_TRUE(game.IsVisible("NoAds"));
    // The same length back has to return to the first page, which also readies the row for the
    // next length.
    game.Drag(Vec2{-length / 2, 500}, Vec2{length / 2, 500});
    game.Wait(1);
    EXPECT_FLOAT_EQ(row->HorizontalNormalizedPosition(), 0);
  }
}

TEST_F(StorePlay, TheOfferToEndAdvertisementsComesTwiceOnTheFifthAdvertisement) {
  Start();
  // At a count of 5 a single call brings the offer twice, where the other tests use a count of 1.
  Player().SetFlag("count_show_interstitial", 5);
  Player().Offers().OnShowInterstitialAd();
  WaitForStore();
  EXPECT_TRUE(game.IsVisible("NoAds"));
  // The second waits for the first to go.
  EXPECT_EQ(game.FindAll<StoreDialog>().size(), 1u);
  // The first store needs time to leave; without the wait, the store found next could still be the
  // one that is closing.
  game.Tap("Store/CloseButton");
  game.Wait(3);
  WaitForStore();
  EXPECT_EQ(game.FindAll<StoreDialog>().size(), 1u);
  EXPECT_TRUE(game.IsVisible("NoAds"));
  CloseStore();
  EXPECT_EQ(Dialogs().GetCountDialogs(), 0);
}

TEST_F(StorePlay, AnyPurchaseWithdrawsTheOfferToEndAdvertisements) {
  Start();
  Player().SetFlag("count_show_interstitial", 1);
  Player().Offers().OnShowInterstitialAd();
  WaitForStore();
  // The space before the price is a non-breaking one, and a plain space in the expected text would
  // not match it.
  EXPECT_TRUE(game.ShowsText("Usually\u00a019.98"));
  // Buys crystals rather than the offer itself: any payment is enough, and the next advertisement
  // then adds no offer.
  Buy("CrystalsContainer", 0);
  TakeRewards();
  Player().Offers().OnShowInterstitialAd();
  EXPECT_TRUE(Player().Offers().offers.empty());
}

// Each section that slides in as a whole keeps the height it was built at; the chest packs, whose cards come one by
// one, keep laying them out.
TEST_F(StorePlay, OnlyTheChestPacksKeepTheirLayoutAlive) {
  Start({.level = 105});
  OpenStore();
  const Ref<ScrollView> list = game.Find<StoreDialog>()->ScrollRect();
  int sections = 0;
  for (const Ref<OffersContainer>& section : list->Content()->GetAllInChildren<OffersContainer>()) {
    ++sections;
    // The cast gives an empty reference for a section of another kind, so this is true for the
    // chest packs alone.
    const bool isPacks = static_cast<bool>(section.As<PacksContainer>());
    EXPECT_EQ(section->Node().Get<LayoutGroup>()->IsEnabled(), isPacks) << section->Node().Name();
  }
  // Without this the test would pass on a list in which no section was found.
  EXPECT_GE(sections, 2);
}

TEST_F(StorePlay, TheStoreCanLeaveAtAnyPointOfItsEntrance) {
  Start({.level = 105});
  // From before the first frame of the entrance to nearly two seconds in, so that the store is
  // hidden at different stages of its animation.
  for (const double seconds : {0.0, 0.1, 0.5, 1.0, 1.4, 1.9}) {
    App().MainScene()->OpenStoreDialog(0);
    game.Wait(seconds);
    game.Find<StoreDialog>()->Hide(true);
    // However far the entrance had come, the dialog must be gone from the scene within 3 seconds,
    // and before the next round opens another.
    game.WaitUntil([&] { return !game.Find<StoreDialog>(); }, 3);
  }
}

}  // namespace
}  // namespace game::store
