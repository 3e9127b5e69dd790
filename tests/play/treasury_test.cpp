/*
 * Plays the treasury of the merge activities: free rewards, rewards behind a purchase, and the
 * payout when the time is up. Play prepares a save with one activity running and launches; targets
 * are then created to reach rows, and the dialog is opened from the castle. A fake prompter
 * answers for advertisements and purchases, so both consent and refusal can be tested. Rewards end
 * up in the activity's own box, the strip's box or the player's counters, and the checks follow
 * them there.
 */
#include "game/board/settings/item_settings.h"
#include "game/castle/interface/event_buttons/treasury_container.h"
#include "game/events/strip/merge_activity_item.h"
#include "game/events/treasury/chain_item.h"
#include "game/events/treasury/treasury_dialog.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/support/board.h"
#include "game/support/game_test.h"
#include "game/support/merge_activities.h"
#include "game/support/orders.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::events {
namespace {

using support::ItemNamed;
using support::MergeActivities;
using testing::ElementsAre;
using Answer = support::FakePrompter::Answer;

class TreasuryPlay : public support::GameTest {
 protected:
  // The preparation has to be done before Launch. The order asks for the very item that lies on
  // the board, so it can be handed in at once.
  void Play(const std::string& field) {
    support::Prepare(game, {.level = support::kMergeActivityLevel, .board = {{{"01_tools_01", 0, 0}}}});
    support::PrepareOrders(game, {{"caretaker", {"01_tools_01"}}});
    support::PrepareMergeActivity(game, field);
    game.Launch(3);
  }

  // Dereferences the running activity without a check, so it may only be used while there is one.
  static MergeActivity& Activity() { return *MergeActivities().GetActiveMergeActivity(); }

  void OpenFromCastle() {
    game.Tap(game.Find<castle::TreasuryButton>());
    game.WaitFor("BuyButton");
    game.Wait(1);
  }

  // `side` is "Free" or "Paid".
  void Take(int chainId, const std::string& side) {
    // Rows start at chain 2: id 2 is row 0 and id 5 is row 3. A smaller id would make at() throw.
    const Ref<Treasury::ChainItem> row = game.FindAll<Treasury::ChainItem>().at(chainId - 2);
    game.Tap(row->Node().FindChild(side)->WorldPosition());
    game.Wait(1.5);
  }
};

TEST_F(TreasuryPlay, FreeRewardsPayOnceAndAMainBoardItemCostsAnAdvertisement) {
  Play("summerHarvest");
  support::CreateTargets(Activity(), 4);
  game.Wait(1);
  EXPECT_THAT(game.TextOf("TreasuryButton"), testing::HasSubstr("3"));
  OpenFromCastle();

  const int energy = Player().countEnergy;
  // Chain 2 is tapped twice, but its two items arrive once; chain 3 gives the 15 energy. Chain 5
  // is not reached with four targets, so its tap gives nothing.
  for (const int chainId : {2, 2, 3, 5}) Take(chainId, "Free");
  const std::string pod = ItemNamed("01_summer_harvest_main_01")->Serialize();
  EXPECT_THAT(Activity().boxItems, ElementsAre(pod, pod));
  EXPECT_EQ(Player().countEnergy, energy + 15);

  game.Platform().prompter.answer = Answer::Decline;
  // A refused advertisement must leave the reward untaken, so that it can still be had once the
  // answer changes.
  Take(4, "Free");
  EXPECT_THAT(Activity().takenFreeRewardsFromTreasury, ElementsAre(2, 3));
  game.Platform().prompter.answer = Answer::Accept;
  game.Wait(5);
  Take(4, "Free");
  EXPECT_EQ(Strip().BoxController()->GetCountItems(ItemNamed("03_energy_01")), 1);

  game.Relaunch();
  EXPECT_EQ(Activity().GetCountAvailableTreasuryRewards(), 0);
}

TEST_F(TreasuryPlay, BuyingItOpensThePaidSideOfTheRowsThatAreReached) {
  Play("minstrelFestival");
  support::CreateTargets(Activity(), 4);
  OpenFromCastle();
  Take(2, "Paid");
  game.Platform().prompter.answer = Answer::Decline;
  game.Tap("BuyButton");
  game.Wait(2);
  EXPECT_FALSE(Activity().GetWasBuyTreasury());

  game.Platform().prompter.answer = Answer::Accept;
  game.Tap("BuyButton");
  game.WaitUntil([] { return Activity().GetWasBuyTreasury(); });
  game.Wait(2);
  EXPECT_FALSE(game.IsVisible("BuyButton"));
  // The second tap on chain 2 pays nothing more, and the tap on chain 4 is not recorded as taken.
  for (const int chainId : {2, 2, 4}) Take(chainId, "Paid");
  EXPECT_THAT(Activity().takenPaidRewardsFromTreasury, ElementsAre(2));
  EXPECT_EQ(Player().countCrystals, 10);

  game.Tap("CloseButton");
  game.Wait(1);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
}

TEST_F(TreasuryPlay, ABoughtTreasuryIsPaidOnceWhenTheTimeIsUp) {
  Play("summerHarvest");
  // Held by name, because the activity is still examined after it has ended and is no longer the
  // active one.
  MergeActivity& harvest = MergeActivities().SummerHarvest();
  support::CreateTargets(harvest, 4);
  OpenFromCastle();
  game.Tap("BuyButton");
  game.WaitUntil([&] { return harvest.GetWasBuyTreasury(); });
  game.Wait(1);
  game.Tap("CloseButton");
  game.Wait(1);

  // Lets the time run out a second later, with the treasury already closed.
  harvest.SetRemainingTime(1);
  game.WaitFor("SummerHarvest/CloseButton");
  game.Wait(1);
  EXPECT_TRUE(game.ShowsText("Time is up!"));
  EXPECT_FALSE(game.IsVisible("PlayButton"));
  // Only the close button uses up the last look: the treasury leads back to it.
  game.Tap("SummerHarvest/TreasuryButton");
  game.WaitFor("Treasury/CloseButton");
  game.Wait(1);
  game.Tap("Treasury/CloseButton");
  game.WaitFor("SummerHarvest/CloseButton");
  game.Wait(1);
  EXPECT_EQ(harvest.GetLastChance(), MergeActivity::kLastChanceOwed);
  EXPECT_TRUE(game.ShowsText("Time is up!"));
  game.Tap("SummerHarvest/CloseButton");
  game.WaitFor("SummerHarvestReward/TakeButton");
  game.Wait(1);
  const int crystals = Player().countCrystals;
  game.Tap("SummerHarvestReward/TakeButton");
  // The second tap comes before the dialog has gone. The single chest and scissors checked below
  // show that it does not pay again.
  game.Tap("SummerHarvestReward/TakeButton");
  game.Wait(5);

  // The paid sides of the three rows that were reached, none of them taken in the dialog.
  EXPECT_GE(Player().countCrystals, crystals + 10 + 15);
  EXPECT_EQ(Strip().BoxController()->GetCountItems(ItemNamed("01_energychest_01")), 1);
  EXPECT_EQ(Strip().BoxController()->GetCountItems(ItemNamed("02_scissors")), 1);
  EXPECT_FALSE(harvest.IsActive());
  EXPECT_FALSE(harvest.GetWasBuyTreasury());
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  EXPECT_FALSE(game.Find<MergeActivityItem>());

  // Taken after the payout, so a reward paid again at the relaunch would show as a difference.
  const int paid = Player().countCrystals;
  game.Relaunch(3);
  EXPECT_EQ(Player().countCrystals, paid);
  EXPECT_EQ(Strip().BoxController()->GetCountItems(ItemNamed("02_scissors")), 1);
}

// The treasury is shared, and its rewards that name no item must not keep the item of an activity that has ended.
TEST_F(TreasuryPlay, ARewardWithoutAnItemPaysTheStartingItemOfTheActivityThatRuns) {
  Play("summerHarvest");
  MergeActivity& harvest = MergeActivities().SummerHarvest();
  support::CreateTargets(harvest, 2);
  OpenFromCastle();
  Take(2, "Free");
  EXPECT_EQ(harvest.GetCountItemsInBoxItems(), 2);
  game.Tap("CloseButton");
  game.Wait(1);
  // Ends the harvest at once, without waiting for its time, so the fair can take over the shared
  // treasury.
  harvest.typeState = MergeActivity::TypeState::Finished;
  harvest.TryDisable();
  game.Tap("CastleButton");
  game.Wait(2);

  MergeActivity& fair = MergeActivities().CraftsFair();
  fair.Generate();
  fair.SetNeedOpenInfoDialog(false);
  // Emptied so that the box holds nothing but the treasury's reward when it is checked at the end.
  fair.boxItems.clear();
  support::CreateTargets(fair, 2);
  // Nothing of the harvest may turn up among what the fair would pay out, even before the treasury
  // is opened for it.
  for (const Ref<board::ItemSettings>& item : fair.GetRewardsFromGameFieldAndBoxItems()) {
    EXPECT_THAT(item->GetItemName(), testing::Not(testing::HasSubstr("summer_harvest")));
  }
  OpenFromCastle();
  Take(2, "Free");
  const std::string fairItem = ItemNamed("01_crafts_fair_main_01")->Serialize();
  EXPECT_THAT(fair.boxItems, ElementsAre(fairItem, fairItem));
  // The activity's own items are free of charge, so the prompter must not have been asked about an
  // advertisement.
  EXPECT_TRUE(game.Platform().prompter.asked.empty());
}

TEST_F(TreasuryPlay, AnOrdersItemsFlyIntoTheStripButtonWhichGoesWithTheActivity) {
  Play("craftsFair");
  support::Board::Open(game);
  support::SettleOrders(game);
  support::HandIn(game, "caretaker");
  game.Wait(4);
  // The order pays an item of the running activity, which goes to the activity's box and raises
  // the number on the strip button to 1.
  EXPECT_THAT(Activity().boxItems, ElementsAre(testing::HasSubstr("01_crafts_fair_main_01")));
  EXPECT_THAT(game.TextOf("CraftsFairItem"), testing::EndsWith(" 1"));

  Activity().typeState = MergeActivity::TypeState::Finished;
  // Reached by name, as Activity() relies on an activity that is still running.
  MergeActivities().CraftsFair().TryDisable();
  game.Wait(1);
  EXPECT_FALSE(game.Find<MergeActivityItem>());
}

}  // namespace
}  // namespace game::events
