/*
 * Follows the merge activities as a model, without a board or dialog: their clock, level gate,
 * box, energy rewards, treasury and end. Generate is called directly, which passes over the
 * scheduler and lets two activities run side by side. Time is moved by waiting, by PassTime or by
 * closing the game, and results are read from the activity, the saved data and the analytics
 * events. Most tests use the crafts fair; the festival stands in where stages matter.
 */
#include "game/merge/merge_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/support/game_test.h"
#include "game/support/merge_activities.h"

namespace game::events {
namespace {

using support::CreateTargets;
using support::ItemNamed;
using support::MergeActivities;
using testing::ElementsAre;
using testing::IsEmpty;
using TypeState = MergeActivity::TypeState;

// Seven days, the length of a run.
constexpr double kWeek = 604800;

class MergeActivityModel : public support::GameTest {
 protected:
  void SetUp() override { Start({.level = support::kMergeActivityLevel, .energy = 1000}); }

  static MergeActivity& Fair() { return MergeActivities().CraftsFair(); }
  size_t Reported(std::string_view name) { return game.Platform().analytics.Events(name).size(); }

  // The names of the items that the end would hand over, in the order the activity lists them.
  static std::vector<std::string> OwedItems(const MergeActivity& activity) {
    std::vector<std::string> names;
    for (const auto& item : activity.GetRewardsFromGameFieldAndBoxItems()) names.push_back(item->GetItemName());
    return names;
  }

  // Adds up the counts of one reward type over the fair's rewards. Rewards of another class have
  // no such type and are passed over.
  static int Owed(profile::TypeReward type) {
    int count = 0;
    for (const Ref<profile::RewardSettings>& reward : Fair().GetRewardSettings()) {
      const auto simple = reward.As<profile::RewardsSimpleSettings>();
      if (simple && simple->GetTypeReward() == type) count += simple->GetCount();
    }
    return count;
  }
};

TEST_F(MergeActivityModel, ItsWeekRunsInPlayOutOfFocusAndWhileTheGameIsClosed) {
  Fair().Generate();
  game.Wait(2);
  EXPECT_NEAR(Fair().GetRemainingTime(), kWeek - 2, 0.1);
  game.PassTime(7200);
  game.Quit();
  game.PassTime(3600);
  game.Launch(1);
  // 2 + 7200 + 3600 + 1 seconds: play, time away, time closed and the second after the launch.
  EXPECT_NEAR(Fair().GetRemainingTime(), kWeek - 10803, 0.5);
  // The clock for items covers just the 3600 seconds closed and the second since.
  EXPECT_NEAR(Fair().GetDeltaTimeForItems(), 3601, 0.5);
  // The three items of the start, which the relaunch must not give again.
  EXPECT_EQ(Fair().GetCountItemsInBoxItems(), 3);
}

TEST_F(MergeActivityModel, APlayerAtLevel227OrBelowHasNoneRunning) {
  Fair().Generate();
  for (const auto& [level, isAvailable] : {std::pair{227, false}, std::pair{228, true}}) {
    // The level hides the running activity without ending it, so at 228 it is back with no new
    // Generate.
    Player().userLevel = level;
    EXPECT_EQ(Fair().IsAvailable(), isAvailable) << level;
    EXPECT_EQ(MergeActivities().GetActiveMergeActivity() != nullptr, isAvailable) << level;
    EXPECT_EQ(MergeActivities().GetActiveMergeActivitiesSettings() != nullptr, isAvailable) << level;
  }
}

TEST_F(MergeActivityModel, OnlyAPlayerWhoHasSeenItGetsALastLook) {
  MergeActivity& unseen = MergeActivities().SummerHarvest();
  unseen.Generate();
  Fair().Generate();
  // Having seen the info dialog is what counts as having seen the activity.
  Fair().SetNeedOpenInfoDialog(false);
  game.PassTime(kWeek);
  game.Step(3);
  EXPECT_EQ(unseen.GetTypeState(), TypeState::Finished);
  EXPECT_EQ(Reported("summer_harvest_end"), 1u);
  // Its week is over too, but it stays active until the last look is used.
  EXPECT_EQ(Fair().GetTypeState(), TypeState::Active);
  EXPECT_EQ(Fair().GetLastChance(), MergeActivity::kLastChanceOwed);

  Fair().SetLastChance(MergeActivity::kLastChanceUsed);
  // No frame is needed: using up the last look finishes the activity at once.
  EXPECT_EQ(Fair().GetTypeState(), TypeState::Finished);
  EXPECT_FALSE(MergeActivities().GetActiveMergeActivity());
}

TEST_F(MergeActivityModel, TheEndLeavesNothingForTheNextRun) {
  // Taken before the first run, as the state that the end has to restore.
  const std::string fresh = game.Saved("merge_activities").At("minstrelFestival").ToJson(false);
  MinstrelFestival& festival = MergeActivities().MinstrelFestival();
  festival.Generate();
  // From here to the field data, each call leaves a mark in the saved state, so that one the end
  // forgets shows up in the comparison.
  Player().OnDecrementEnergy.Raise(20);
  CreateTargets(festival, 3);
  festival.AddGivenChain(0);
  festival.IncrementStage();
  festival.TakeSticker("sticker");
  festival.SetWasTakenFinalRewardForStickers(true);
  festival.SetWasBuyTreasury(true);
  festival.AddTakenFreeRewardsFromTreasury(2);
  festival.AddTakenPaidRewardsFromTreasury(2);
  festival.SetWasGeneratedGameField(true);
  festival.SetGameFieldData({"item"});
  festival.UpdateTime(kWeek);
  festival.TryDisable();
  game.Step();
  EXPECT_EQ(game.Saved("merge_activities").At("minstrelFestival").ToJson(false), fresh);
}

TEST_F(MergeActivityModel, TheBoxGivesTheOldestFirstAndAWriteDeliversAFlightOnce) {
  Fair().AddItemDataInBoxItems("a");
  game.Step();
  Fair().AddAttachItemData("b");
  Fair().LandAttachItemData("b");
  Fair().AddAttachItemData("c");
  // Saving puts the item still in flight into the box, so its landing afterwards must not add it a
  // second time.
  MergeActivities().Save(false);
  Fair().LandAttachItemData("c");
  // New items go in at the front, so the last one is the oldest and is given first.
  EXPECT_THAT(Fair().boxItems, ElementsAre("c", "b", "a"));
  Fair().RemoveLastItemInBox();
  EXPECT_EQ(Fair().GetLastItemInBoxItems(), "b");
}

TEST_F(MergeActivityModel, SpentEnergyDrawsFromABagThatOutlastsRestartsAndLaunches) {
  Fair().Generate();
  // The items of the start would otherwise be counted among the drawn ones.
  Fair().boxItems.clear();
  const int price = Fair().GetMergeActivitiesSettings()->GetAdditionalReward().needToSpendEnergy;
  // Pays for three items and leaves 1 over. With that 1 kept, the 3 * price after the restart give
  // three more and the 4 * price - 1 after the relaunch give four, ten in all.
  Player().OnDecrementEnergy.Raise(3 * price + 1);
  EXPECT_EQ(Fair().decrementCountEnergy, 1);
  App().RestartGame(false);
  game.Wait(2);
  Player().OnDecrementEnergy.Raise(3 * price);
  game.Relaunch();
  Player().OnDecrementEnergy.Raise(4 * price - 1);

  const auto drawn = [](const std::string& name) {
    return std::ranges::count(Fair().boxItems, ItemNamed(name)->Serialize());
  };
  // Ten draws come to exactly 5, 2 and 3 whatever their order, which holds only if restarts do not
  // refill the bag.
  EXPECT_EQ(drawn("01_crafts_fair_main_01"), 5);
  EXPECT_EQ(drawn("02_crafts_fair_main_01"), 2);
  EXPECT_EQ(drawn("01_crafts_fair_bonus_01"), 3);
  // An activity that is not running earns nothing from spent energy.
  EXPECT_THAT(MergeActivities().SummerHarvest().boxItems, IsEmpty());
}

TEST_F(MergeActivityModel, ASlotIsReportedOnce) {
  Fair().Generate();
  CreateTargets(Fair(), 2);
  CreateTargets(Fair(), 2);
  Fair().TryAddCreatedItem(Fair().GetStartingItemSettings()->GetHash());
  // The two targets and the starting item; creating them again reports nothing.
  EXPECT_EQ(Reported("crafts_fair_item_unlocked"), 3u);
}

TEST_F(MergeActivityModel, TheEndPaysWhatIsOpenAndUnclaimedButNothingThatCostsAnAdvertisement) {
  Fair().Generate();
  // The casket is paid out at the end, while the fair's own item is worth nothing outside it and
  // is missing from the owed ones.
  Fair().SetGameFieldData({ItemNamed("01_casket")->Serialize(), ItemNamed("05_crafts_fair_main_01")->Serialize()});
  Fair().AddItemDataInBoxItems(ItemNamed("01_crystal_01")->Serialize());
  CreateTargets(Fair(), 5);
  // The first chain counts as claimed, so its reward is no longer owed.
  Fair().AddGivenChain(0);
  EXPECT_EQ(Fair().GetCountAvailableTreasuryRewards(), 4);
  EXPECT_THAT(OwedItems(Fair()), ElementsAre("01_casket", "01_crystal_01"));
  EXPECT_EQ(Owed(profile::TypeReward::Energy), 25 + 15);
  EXPECT_EQ(Fair().GetRewardSettings().size(), 5u + 2u);

  Fair().SetWasBuyTreasury(true);
  Fair().AddTakenFreeRewardsFromTreasury(3);
  Fair().AddTakenPaidRewardsFromTreasury(3);
  // Buying the treasury opens two more rows, and with them three more items come to be owed.
  EXPECT_EQ(Fair().GetCountAvailableTreasuryRewards(), 6);
  EXPECT_THAT(OwedItems(Fair()), ElementsAre("01_casket", "01_crystal_01", "02_scissors", "01_casket", "01_casket"));
  EXPECT_EQ(Owed(profile::TypeReward::Energy), 25 + 100 + 100);
}

TEST_F(MergeActivityModel, TheFestivalsTreasuryReachesAsFarAsItsStage) {
  MinstrelFestival& festival = MergeActivities().MinstrelFestival();
  festival.Generate();
  // Plenty of targets, so that the stage and not the progress limits the rows: 2, 4 and 7 at the
  // first three stages.
  CreateTargets(festival, 8);
  for (const int rows : {2, 4, 7}) {
    EXPECT_EQ(festival.GetCountAvailableTreasuryRewards(), rows);
    festival.IncrementStage();
  }
  // The last row is the one whose item is paid without an advertisement.
  EXPECT_THAT(OwedItems(festival), ElementsAre("01_casket"));
}

}  // namespace
}  // namespace game::events
