/*
 * Sends purchases through the running game's purchases manager and checks what the player, the box
 * and the saved flags hold afterwards. The fixture counts how its purchases were answered; a test
 * starts the game, calls `Buy`, lets game time pass and then compares. Device, store and failure
 * settings go in before `Start` where they must shape the launch. The last two tests need no
 * running game, as they check static functions of the store cards.
 */
#include "game/store/purchases_manager.h"

#include "game/board/settings/item_settings.h"
#include "game/events/activities_controller.h"
#include "game/events/offers/offers_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/side_events/balloon/balloon_adventure.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/side_events/dig/dig.h"
#include "game/store/containers/crystal_offer_item.h"
#include "game/store/offers/offers.h"
#include "game/store/pages/sub_offer.h"
#include "game/store/purchasers/advertising_purchaser.h"
#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "platform/device.h"

namespace game::store {
namespace {

using events::TypeProduct;

const std::string kSmallPack = "com.quillmoorgames.fennimark_small_pack";
const std::string kDigOffer = "com.quillmoorgames.fennimark_dig_offer";

class Purchases : public support::GameTest {
 protected:
  // Counts item settings in the strip's box, where the `Custom` lines of an offer arrive. It needs
  // a box to exist, so call it only once the game has fully started.
  static int CountInBox() { return static_cast<int>(Strip().BoxController()->GetAllItemsSettings().size()); }

  // Hands over both answers and returns. A refusal may come within the call, while a purchase that
  // goes through needs game time, so callers wait before they read the counters.
  void Buy(const std::string& sku) {
    App().PurchasesManager().BuyProduct(sku, {&game, [this] { ++completed; }}, {&game, [this] { ++failed; }});
  }

  // Both counters add up over all of a test's calls to `Buy`, so a test with several purchases
  // compares running totals.
  int completed = 0;
  int failed = 0;
};

// The sum an offer grants of one type. A single product counts only if its type matches, otherwise
// the answer is 0. Anything else is taken to be a bundle without a check, and its lines of that
// type are added up: lines of 100 and 50 crystals would give 150.
int Total(Ref<events::OfferSettings> offer, TypeProduct type) {
  if (const auto single = offer.As<events::ProductOfferSettings>()) {
    return single->Product().TypeProduct == type ? single->Product().Count : 0;
  }
  int total = 0;
  for (const auto& line : offer.As<events::BundleOfferSettings>()->GetProductsByType(type)) total += line.Count;
  return total;
}

TEST_F(Purchases, EveryOfferGrantsItsLinesOnceForADoubleTap) {
  Start();
  // The balloon's offer also pays the points of the climb, so leave it none.
  Player().BalloonAdventure().OnBuy();
  int bought = 0;
  for (const auto& offer : App().OffersController().GetOffers()) {
    SCOPED_TRACE(offer->Sku());
    // The expected totals are taken before the purchase, on top of what earlier offers in the loop
    // have left. Read after `Buy`, they could already include the grant.
    const int crystals = Player().countCrystals + Total(offer, TypeProduct::Crystal);
    const int energy = Player().countEnergy + Total(offer, TypeProduct::Energy);
    const int items = CountInBox() + Total(offer, TypeProduct::Custom);
    Buy(offer->Sku());
    game.Wait(0.3);
    // The second tap comes 0.3 seconds after the first. Together they may raise `completed` by one
    // and grant the lines once.
    Buy(offer->Sku());
    game.Wait(0.3);
    EXPECT_EQ(completed, ++bought);
    EXPECT_EQ(Player().countCrystals, crystals);
    EXPECT_EQ(Player().countEnergy, energy);
    EXPECT_EQ(CountInBox(), items);
    EXPECT_EQ(Player().GetLastPurchaseSku(), offer->Sku());
  }
  // Guards the loop itself: with an empty or shortened list of offers the checks above would pass
  // without having tested the missing ones.
  EXPECT_EQ(bought, 25);
  EXPECT_EQ(failed, 0);
}

TEST_F(Purchases, ADigLineSetsTheMovesOnlyWhileTheDigRuns) {
  Start({.level = 218});
  auto& dig = side_events::ArmorActivitiesController::Instance()->Dig();
  // The count before the purchase is the yardstick, so the test does not depend on what a dig at
  // rest holds.
  const int outside = dig.GetMoveCount();
  Buy(kDigOffer);
  game.Wait(0.6);
  EXPECT_EQ(dig.GetMoveCount(), outside);

  App().ActivitiesController().TryActivateForceActivity(events::TypeActivity::Dig);
  game.Wait(1);
  // Stops here if the dig did not start, since the checks below would then say nothing about a
  // running one.
  ASSERT_TRUE(dig.IsActive());
  // Five differs from the 30 expected below, so the check cannot pass on a count that the dig had
  // anyway.
  dig.SetMoveCount(5);
  Buy(kDigOffer);
  game.Wait(0.6);
  EXPECT_EQ(dig.GetMoveCount(), 30);
  // The purchase made outside the dig was answered as completed too, although it left the moves
  // alone.
  EXPECT_EQ(completed, 2);
}

TEST_F(Purchases, AnUnknownSkuGrantsNothingButCountsAsBought) {
  Start();
  Player().SetFlag("count_show_interstitial", 1);
  Player().Offers().OnShowInterstitialAd();
  // The offer has to be there first; otherwise its absence after the purchase would prove nothing.
  ASSERT_TRUE(Player().Offers().GetOfferByName(Offers::NoAdsName));
  // As a store may report a product that a later version of the game no longer sells.
  App().PurchasesManager().OnPurchaseComplete("com.quillmoorgames.fennimark_gone");
  // The unknown product is still recorded as the last purchase, and it takes the no-ads offer away
  // as any purchase would, while the crystals stay at 0.
  EXPECT_EQ(Player().GetLastPurchaseSku(), "com.quillmoorgames.fennimark_gone");
  EXPECT_EQ(Player().countCrystals, 0);
  EXPECT_FALSE(Player().Offers().GetOfferByName(Offers::NoAdsName));
  // Exactly one error is expected, and it has to name the product.
  EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("fennimark_gone")));
}

TEST_F(Purchases, ALaterPurchaseTakesOverTheAnswerOfTheFirst) {
  Start();
  game.Wait(3);
  // Puts the store's question on the screen and leaves it open, so that the second purchase can
  // begin while the first is unanswered.
  game.Platform().prompter.answer = support::FakePrompter::Answer::OnScreen;
  int first = 0;
  // Success and failure raise the same counter, so a 0 at the end shows that the first caller got
  // no answer of either kind.
  App().PurchasesManager().BuyProduct(kSmallPack, {&game, [&] { ++first; }}, {&game, [&] { ++first; }});
  game.Wait(1);
  Buy(kSmallPack);
  game.Wait(1);
  // More than one question may be waiting, so the loop accepts until none is left. The 200
  // crystals below are those of a single pack.
  while (game.IsVisible("Accept")) {
    game.Tap("Accept");
    game.Wait(1);
  }
  EXPECT_EQ(first, 0);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Player().countCrystals, 200);
  EXPECT_FALSE(Dialogs().IsHaveDialog(ui::TypeDialog::Wait));
}

TEST_F(Purchases, ARussianDeviceWithBothStoresKeepsTheDefaultOneThatPricesInDollars) {
  // The choice of store is made during the launch, so the device has to be set up before `Start`.
  game.Platform().hasRegionalStore = true;
  game.Platform().device.country = "RU";
  game.Platform().device.language = platform::SystemLanguage::Russian;
  Start();
  // The default store prices in dollars here.
  EXPECT_EQ(App().PurchasesManager().GetTypePurchaser(), TypePurchaser::AppStore);
  // The choice is also kept in the player's flags and reported to analytics, and all three have to
  // agree.
  EXPECT_EQ(Player().GetFlagString("store"), "appstore");
  EXPECT_EQ(game.Platform().analytics.Property("store"), platform::AnalyticsParameter::Value(std::string("appstore")));
  Buy(kSmallPack);
  game.Wait(0.6);
  EXPECT_EQ(completed, 1);
}

TEST_F(Purchases, AStoreThatCouldNotStartSaysSo) {
  game.Platform().config.fail.billing = true;
  Start();
  Buy(kSmallPack);
  // There is no wait after `Buy`: the failure is answered within the call. The purchase does not
  // count as started either, so analytics has no such event.
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(Dialogs().IsHaveDialog(ui::TypeDialog::Info));
  EXPECT_TRUE(game.Platform().analytics.Events("start_real_purchase").empty());
}

TEST_F(Purchases, ItemsBoughtBeforeThereIsABoxSurviveAQuit) {
  Start();
  const int before = CountInBox();
  game.Relaunch(0);
  // Waits only until the main controller exists, which is early enough that the purchase below
  // finds no box to put its items in.
  game.WaitUntil([] { return static_cast<bool>(shell::MainController::Instance()); });
  App().PurchasesManager().OnPurchaseComplete(kSmallPack);
  // The held items must be in the saved flags by now, as the relaunch below ends this run of the
  // game.
  ASSERT_TRUE(Player().IsHaveFlag("store_held_items"));
  // The first launch shows that the two held items reach the box, the second that they are neither
  // lost nor handed out again. Both therefore expect `before + 2`, not `before + 4`.
  for (int launch = 0; launch < 2; ++launch) {
    game.Relaunch();
    EXPECT_EQ(CountInBox(), before + 2);
  }
}

TEST_F(Purchases, TheStoresAndTheirPricesOutliveARestart) {
  Start();
  App().RestartGame(false);
  game.Wait(2);
  // The price label has to be there again after the restart, and the purchase below shows that the
  // store still answers.
  EXPECT_EQ(App().OffersController().GetOfferBySky(kSmallPack)->PriceLabel(), "$2.99");
  Buy(kSmallPack);
  game.Wait(0.2);
  EXPECT_EQ(completed, 1);
}

TEST_F(Purchases, AdvertisementsPayHalfTheDefaultPrice) {
  Start();
  game.Wait(3);
  AdvertisingPurchaser purchaser;
  App().PurchasesManager().SetPurchaser(purchaser);
  // Starts just short of the price: with 13 on record the next view is still answered as a
  // failure, and the one after it completes the purchase and sets the record back to 0.
  Player().SetFlag("advertising_store_" + kSmallPack, 13);
  for (int view = 0; view < 2; ++view) {
    Buy(kSmallPack);
    game.Wait(5);
    // `view` doubles as the expected count: 0 after the first advertisement, 1 after the second.
    EXPECT_EQ(completed, view);
  }
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Player().GetFlagInt("advertising_store_" + kSmallPack), 0);
}

TEST_F(Purchases, NeighboursInPriceLeaveOutTheLastOfTheKind) {
  Start();
  const auto names = [](const events::OffersController::OfferList& offers) {
    std::string text;
    // A space follows the last name too, hence the trailing spaces in the expected texts.
    for (const auto& offer : offers) text += offer->GetName() + " ";
    return text;
  };
  const events::OffersController& catalogue = App().OffersController();
  EXPECT_EQ(names(catalogue.GetCheapOffers(events::TypeOffer::Pack, 100)), "big_pack medium_pack small_pack ");
  // The two lists run in opposite orders, both starting next to the given price. `small_pack`
  // costs 2.99 itself and so is not among the dearer ones.
  EXPECT_EQ(names(catalogue.GetExpensiveOffers(events::TypeOffer::Pack, 2.99f)), "medium_pack big_pack ");
}

TEST(StoreCards, TheHeapGrowsWithTheCount) {
  // The cases sit at the edges of the steps: 250 still has picture 02 and 251 has 03, and likewise
  // at 600 and 601. Above 8000 the suffix goes back to 01.
  const std::pair<int, const char*> cases[] = {{250, "02"},  {251, "03"},  {600, "03"},  {601, "04"},
                                               {1401, "05"}, {3801, "06"}, {8000, "06"}, {8001, "01"}};
  for (const auto& [count, suffix] : cases)
    EXPECT_TRUE(CrystalOfferItem::PicturePath(count).ends_with(suffix)) << count;
}

TEST(StoreCards, TheRegularPriceFollowsTheLabel) {
  // The second argument is a percentage: 4.99 at 200 gives 9.98. Letters after the number are
  // kept, without the space; signs and anything in front are dropped.
  EXPECT_EQ(SubOffer::RegularPrice("4.99 USD", 200), "9.98USD");
  // 9.99 at 250 percent is 24.975, of which two decimals are shown.
  EXPECT_EQ(SubOffer::RegularPrice("$9.99", 250), "24.97");
  // Thousands are grouped in many a store's prices; the digits after the group still count.
  EXPECT_EQ(SubOffer::RegularPrice("1 234,56 €", 200), "2469.12");
  // A comma before three digits groups thousands, so this is 1200 and not 1.2.
  EXPECT_EQ(SubOffer::RegularPrice("¥1,200", 200), "2400");
  // A point before three digits is a decimal point here, so 1.490 doubles to 2.98.
  EXPECT_EQ(SubOffer::RegularPrice("1.490 KWD", 200), "2.98KWD");
  EXPECT_EQ(SubOffer::RegularPrice("IQD 1,490", 200), "2980");
  // A number too long to handle gives no price at all, and neither does a label without digits.
  EXPECT_EQ(SubOffer::RegularPrice(std::string(40, '9') + " USD", 200), std::nullopt);
  EXPECT_EQ(SubOffer::RegularPrice("free", 200), std::nullopt);
}

}  // namespace
}  // namespace game::store
