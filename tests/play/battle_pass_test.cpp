/*
 * Tests the seasonal battle passes, from pure date arithmetic to whole seasons played on the merge
 * board. The fixture fixes the date, level and saved rotation before the game starts, and then a
 * season begins either through merges or by force. Points come from board items, spent energy or
 * direct calls, and rewards are taken on the page or in the closing dialogs. Crystal balances
 * carry most of the proof, starting from 100, so each expected number depends on the payments
 * before it. A season is ended by coming back after its full active time.
 */
#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/events/activities_controller.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/battle_pass/battle_pass_settings.h"
#include "game/events/battle_pass/page/battle_pass_event.h"
#include "game/events/battle_pass/page/chain_item.h"
#include "game/events/battle_pass/page/chain_reward_item.h"
#include "game/events/events_screen.h"
#include "game/events/strip/battle_pass_activity_item.h"
#include "game/shell/main_controller.h"
#include "game/shell/text/text_manager.h"
#include "game/support/main_board_test.h"
#include "game/ui/decorations/animation_frame.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::events {
namespace {

using platform::DateTime;
using profile::Christianity;
using ui::TypeDialog;

// In 2049 and 2076 Gauss's rule gives April 25 and 26 for the Catholic date, and both must be
// pulled back a week, to April 18 and 19. A calculation without these exceptions passes in the
// other years and fails here.
TEST(BattlePassDates, EasterFallsByBothCalendars) {
  EXPECT_EQ(EasterPreparations::GetCatholicEasterDate(2024), DateTime(2024, 3, 31));
  EXPECT_EQ(EasterPreparations::GetCatholicEasterDate(2026), DateTime(2026, 4, 5));
  EXPECT_EQ(EasterPreparations::GetCatholicEasterDate(2049), DateTime(2049, 4, 18));
  EXPECT_EQ(EasterPreparations::GetCatholicEasterDate(2076), DateTime(2076, 4, 19));
  // Orthodox dates are given in the Gregorian calendar, thirteen days ahead of the Julian one: May
  // 5, 2024 is April 22 there.
  EXPECT_EQ(EasterPreparations::GetOrthodoxEasterDate(2024), DateTime(2024, 5, 5));
  EXPECT_EQ(EasterPreparations::GetOrthodoxEasterDate(2026), DateTime(2026, 4, 12));
}

TEST(BattlePassDates, WindowsIncludeBothEndsAndCrossTheNewYear) {
  EXPECT_FALSE(Christmas::IsInHolidayRange({2026, 12, 10, 23}, Christianity::Catholic));
  // Eleven at night on the last day is still inside, and midnight that follows is outside, so the
  // end day counts in full.
  EXPECT_TRUE(Christmas::IsInHolidayRange({2026, 12, 26, 23}, Christianity::Catholic));
  EXPECT_FALSE(Christmas::IsInHolidayRange({2026, 12, 27}, Christianity::Catholic));
  // The Orthodox window opens in one year and closes in the next, so a comparison within a single
  // year would fail on one of these two dates.
  EXPECT_TRUE(Christmas::IsInHolidayRange({2026, 12, 24}, Christianity::Orthodox));
  EXPECT_TRUE(Christmas::IsInHolidayRange({2027, 1, 8}, Christianity::Orthodox));
  // Twenty-seven and a half days before October 31, which lands on noon of October 3.
  EXPECT_EQ(BattlePass::GetDeadZoneStartDate({2026, 10, 31}), DateTime(2026, 10, 3, 12));

  Halloween halloween;
  // Level 113 is enough and 112 is not, with the date and the calendar unchanged.
  EXPECT_TRUE(halloween.IsAvailable(113, {2026, 11, 1}, Christianity::Catholic));
  EXPECT_FALSE(halloween.IsAvailable(112, {2026, 11, 1}, Christianity::Catholic));
  // Having started this year already, the season must not start again, though its date and level
  // still fit.
  halloween.lastStartedYear = 2026;
  EXPECT_FALSE(halloween.IsAvailable(113, {2026, 11, 1}, Christianity::Catholic));
}

class BattlePassPlay : public support::MainBoardTest {
 protected:
  // What the ordinary levels need together, and what each golden main reward needs.
  static constexpr int kLadderPoints = 3000;
  static constexpr int kMainStep = 240;

  // Dereferences the active pass without a check, so call it only while a season runs.
  static BattlePass& Pass() { return *BattlePassActivitiesController::Instance()->GetActiveBattlePass(); }

  // With the other rotations at rest.
  void StartOn(DateTime date, int level, std::string_view lastPass = "") {
    game.SetDate(date);
    game.PatchSaved("profile", R"({"delayBetweenShortActivities": 1e8, "delayBetweenMiddleActivities": 1e8})");
    // Without a previous pass neither flag is written, and the rotation starts with no history.
    // Both flags must be saved before the start below.
    if (!lastPass.empty()) {
      game.SetSavedFlag("last_long_activity", std::string(lastPass));
      game.SetSavedFlag("force_activity", "NewMoon");
    }
    Start({.level = level, .crystals = 100});
  }

  // Each round puts two equal items in neighbouring cells and drags the second onto the first, so
  // one merged item stays behind. Seven pairs fill two rows, then the next two rows begin: round 8
  // uses column 1, rows 2 and 3. The cells have to be free, so a second call on the same board
  // would meet the earlier results.
  void Merge(int times) {
    for (int i = 0; i < times; ++i) {
      board->Put({"01_tools_01", i % 7, 2 * (i / 7)});
      board->Put({"01_tools_01", i % 7, 2 * (i / 7) + 1});
      board->Settle();
      board->Drag({i % 7, 2 * (i / 7) + 1}, {i % 7, 2 * (i / 7)});
      board->Settle();
    }
  }

  // The button must be one that closes the dialog, because the wait after the tap ends only once a
  // dialog of this type is gone. The pauses let it finish coming in and let whatever follows it
  // appear.
  void Answer(TypeDialog type, const std::string& button) {
    game.WaitUntil([&] { return Dialogs().IsHaveDialog(type); });
    game.Wait(2);
    game.Tap(button);
    game.WaitUntil([&] { return !Dialogs().IsHaveDialog(type); });
    game.Wait(0.6);
  }

  // Both tutorials are marked as shown, so that they do not get in the way of later taps on the
  // page.
  void Welcome() {
    Answer(Pass().GetVariant().infoDialog, "ContinueButton");
    Pass().wasShownTutorialTakeFreeReward = Pass().wasShownTutorialBuyGoldenPass = true;
  }

  // Skips the merges that would otherwise bring the season in, but still uses a date and level at
  // which it is allowed.
  void StartChristmas() {
    StartOn({2026, 12, 11, 10}, 113);
    App().ActivitiesController().TryActivateForceActivity(TypeActivity::BattlePassChristmas);
    Welcome();
  }

  void OpenPage() {
    game.Tap(game.Find<BattlePassActivityItem>()->GetDummyToItem());
    game.Wait(1.5);
  }

  // The page goes on updating its state after the dialog has closed; reward taps wait until that
  // is done.
  void CloseLevelUp() {
    Answer(TypeDialog::BattlePassLevelUp, "Hint");
    game.WaitUntil([&] { return !game.Find<BattlePassEvent>()->UpdateStateNow(); });
  }

  // The rows are looked up again for each tap. A row past the end throws and fails the test.
  void TapReward(size_t row, bool isFree) {
    const auto item = game.FindAll<Chain::ChainItem>().at(row);
    game.Tap(isFree ? item->FreeRewardItem() : item->PaidRewardItem());
    game.Wait(0.2);
  }

  // Being away for the full active time ends the season however much of it has already been
  // played.
  void LetTheSeasonEnd() { ComeBackAfter(BattlePass::GetActiveTime()); }

  // Reaches that level, takes every free reward on the way, and lets the season end without the golden pass.
  void EndWithEveryFreeRewardTaken(int lastCompletedChainId) {
    StartChristmas();
    int points = 0;
    // Adds up the needs of all chains up to the given one, which is exactly enough to complete it
    // and no more.
    for (int id = 0; id <= lastCompletedChainId; ++id) {
      points += Pass().GetBattlePassSettings()->GetChainById(id)->GetNeedPoints();
    }
    Pass().AddPoints(points);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(Pass().GetLastCompletedChainId(true), lastCompletedChainId);
    for (int id = 0; id <= lastCompletedChainId; ++id) Pass().TakeReward(id, true);
    LetTheSeasonEnd();
  }

  // Reaches the season object itself instead of the active pass, so its state can still be read
  // after it has ended.
  static const Christmas& TheChristmas() { return *BattlePassActivitiesController::Instance()->christmas; }
};

TEST_F(BattlePassPlay, ChristmasFromItsFirstDayToItsLastReward) {
  StartOn({2026, 12, 11, 10}, 113);
  EXPECT_FALSE(game.Find<EventsScreen>()->IsAvailable());
  // The pass does not start at launch: it comes in during play, after these merges and a short
  // wait.
  Merge(10);
  game.Wait(4);
  ASSERT_EQ(Pass().GetTypeEvent(), TypeEvent::Christmas);
  Welcome();
  EXPECT_TRUE(game.Find<EventsScreen>()->IsAvailable());

  board->Put({"03_battlepass_christmas_01", 3, 6});
  board->Settle();
  Use({3, 6});
  game.Wait(4);
  // The item gives 12 points: 10 complete the level in hand, and 2 remain towards the 20 of the
  // next.
  EXPECT_EQ(Pass().currentPoints, 12);
  EXPECT_TRUE(game.ShowsText("2/20"));

  OpenPage();
  CloseLevelUp();
  // The second tap on the same reward must pay nothing, so the list holds one entry and the
  // balance goes from 100 to 102.
  TapReward(1, true);
  TapReward(1, true);
  TapReward(2, true);  // Not reached.
  EXPECT_EQ(Pass().freeRewardsTaken, std::vector{1});
  EXPECT_EQ(Player().countCrystals, 102);

  game.Tap("PassLevelButton");
  CloseLevelUp();
  // Buying the level lifts the points from 12 to its threshold, 10 + 20 = 30, at a price of 10
  // crystals.
  EXPECT_EQ(Pass().currentPoints, 30);
  EXPECT_EQ(Player().countCrystals, 92);

  // Before the purchase a golden reward opens the offer instead of paying. After it, the same tap
  // pays 10 crystals, from 92 to 102.
  TapReward(2, false);
  Answer(TypeDialog::ChristmasGoldenPass, "BuyButton");
  EXPECT_TRUE(Pass().isGoldPassPurchased);
  TapReward(2, false);
  EXPECT_EQ(Player().countCrystals, 102);

  // Quitting while the tiles still fly must not pay again.
  LetTheSeasonEnd();
  game.Wait(2);
  game.Tap("TakeButton");
  game.Wait(0.1);
  ComeBackAfter(1);
  game.Wait(2);
  // The rewards still due were worth 20 crystals. A second payment after the return would show as
  // more than 122.
  EXPECT_EQ(Player().countCrystals, 122);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  EXPECT_FALSE(game.Find<EventsScreen>()->IsAvailable());
  EXPECT_FALSE(game.Find<BattlePassActivityItem>());
}

TEST_F(BattlePassPlay, SpentEnergyDropsItemsAfterMergesAndTheEndClearsThem) {
  StartChristmas();
  // Eight energy here and three uses of the pump make eleven. The 1 left in the counter shows that
  // the price of an item has been taken off and the rest carried over.
  Pass().OnDecrementEnergy(8);
  board->Put({"pump", 3, 7});
  board->Settle();
  Use({3, 7}, 3);
  board->Settle();
  EXPECT_EQ(Pass().countEnergySpent, 1);
  // Spending energy only makes the item due; it is the merges that bring it onto the board.
  Merge(3);
  EXPECT_EQ(board->Count("01_battlepass_christmas_01"), 1);

  LetTheSeasonEnd();
  Answer(TypeDialog::ChristmasAvailableReward, "TakeButton");
  EXPECT_EQ(board->Count("01_battlepass_christmas_01"), 0);
  EXPECT_FALSE(game.Find<BattlePassActivityItem>());
}

TEST_F(BattlePassPlay, TheGoldenMainRewardRepeatsAndNoLevelIsLeftToBuy) {
  StartChristmas();
  // The ordinary levels, one full main reward and 5 points over, so the progress reads 5 of 240.
  Pass().AddPoints(kLadderPoints + kMainStep + 5);
  Pass().SetIsGoldPassPurchased(true);
  EXPECT_EQ(Pass().GetProgressMainPaidReward(true), std::pair(5, kMainStep));
  Player().SetCountCrystals(500, true);
  // With no ordinary level left, passing a level must neither do anything nor charge for it.
  Pass().PassLevel();
  EXPECT_EQ(Player().countCrystals, 500);

  OpenPage();
  game.Wait(3);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  // Two main rewards are due, so the third tap finds nothing to take: 500 plus twice 10 makes 520.
  for (int i = 0; i < 3; ++i) TapReward(25, false);
  EXPECT_EQ(Pass().countTakenMainPaidReward, 2);
  EXPECT_EQ(Player().countCrystals, 520);
}

TEST_F(BattlePassPlay, TheSeasonsTokenTurnsOnThePageButNotOnTheStrip) {
  StartChristmas();
  OpenPage();
  const Ref<Image> token = game.Find<BattlePassEvent>()->Node().FindDescendant("Token")->Get<Image>();
  // Through all twelve pictures of the turn and round again, a tenth of a second each.
  const auto frameOf = [&] {
    // The size of a literal counts its terminating zero, hence the minus one. What is left after
    // the prefix is the picture's number.
    return std::stoi(token->GetSprite()->Name().substr(std::size("pass_christmas_frame_") - 1));
  };
  int frame = frameOf();
  int changes = 0;
  int steps = 0;
  for (int step = 1; step <= 60 * 3; ++step) {
    game.Step();
    if (frameOf() == frame) continue;
    // Picture 12 is followed by 1, and any other by its successor, so a skipped picture fails.
    EXPECT_EQ(frameOf(), frame % 12 + 1);
    // The first change is not timed, since its picture was already showing when the count began.
    if (changes > 0) {
      // A tenth of a second is six steps at sixty a second, or seven when rounding falls badly.
      EXPECT_THAT(step - steps, testing::AllOf(testing::Ge(6), testing::Le(7)));
    }
    frame = frameOf();
    steps = step;
    ++changes;
  }
  // At the slowest allowed pace, 180 steps divided by 7 give 25 full changes.
  EXPECT_GE(changes, 25);
  EXPECT_EQ(game.FindAll<ui::AnimationFrame>().size(), 1u) << "the strip's button has the same bar";
}

TEST_F(BattlePassPlay, ALightSweepsAcrossTheBadgeOfANewLevelAndRestsOutOfSight) {
  StartChristmas();
  Dialogs().OpenDialog(TypeDialog::BattlePassLevelUp);
  game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::BattlePassLevelUp); });
  const Ref<Image> badge =
      Dialogs().SearchDialogByType(TypeDialog::BattlePassLevelUp)->Node().FindDescendant("Badge")->Get<Image>();
  std::vector<float> places;
  // Records the light's place in each frame for three seconds. The places -0.5 and 1.5 lie beyond
  // either side of the badge.
  for (int i = 0; i < 60 * 3; ++i) {
    game.Step();
    places.push_back(std::get<ShineEffect>(badge->GetMaterial().effect).location);
  }
  EXPECT_EQ(places.front(), -0.5f) << "it waits for the badge to come in";
  // For 150 frames the light may wait or move forward, but never step back. By frame 150 it has
  // passed the badge, and within the last 30 it has started over from the near side.
  EXPECT_TRUE(std::ranges::is_sorted(places.begin(), places.begin() + 150));
  EXPECT_EQ(places.at(150), 1.5f);
  EXPECT_LT(places.back(), 0) << "and sweeps again";
}

// A season lasts longer than a single-precision clock can count down frame by frame.
TEST_F(BattlePassPlay, TheSeasonCountsDownInPlayAndStillEarnsAfterARestart) {
  StartChristmas();
  const double left = Pass().remainingTime;
  // Thirty seconds are about 1800 small subtractions from a very large number, where rounding
  // errors would add up beyond the tolerance.
  game.Wait(30);
  EXPECT_NEAR(Pass().remainingTime, left - 30, 0.1);

  App().RestartGame(false);
  game.Wait(2);
  // Raised on the player and not called on the pass, so it counts only if the pass is subscribed
  // again after the restart. Twice the price of an item must make two.
  Player().OnDecrementEnergy.Raise(2 * Pass().GetBattlePassSettings()->GetNeedCountEnergyForItem());
  EXPECT_EQ(Pass().countItemsForGameField, 2);
}

TEST_F(BattlePassPlay, ALeapOverSeveralLevelsIsReportedOnceAndTheMainLevelOnlyFromTheNextPoints) {
  StartChristmas();
  // Collects the first parameter of each event in order, which makes both repeats and gaps
  // visible.
  const auto reported = [&] {
    std::vector<platform::AnalyticsParameter> unlocked;
    for (const auto& event : game.Platform().analytics.Events("christmas_chain_unlocked"))
      unlocked.push_back(event.parameters.at(0));
    return unlocked;
  };
  // 150 points leap to chain 6 and give one event, with none for the chains in between. The single
  // point after it completes nothing and must stay silent.
  Pass().AddPoints(150);
  Pass().AddPoints(1);
  const int mainId = Pass().GetLastSimpleChainId() + 1;
  Pass().AddPoints(kLadderPoints);
  Pass().AddPoints(1);
  EXPECT_THAT(reported(), testing::ElementsAre(platform::AnalyticsParameter{"chain", int64_t{6}},
                                               platform::AnalyticsParameter{"chain", int64_t{mainId}},
                                               platform::AnalyticsParameter{"chain_main", int64_t{1}}));
}

TEST_F(BattlePassPlay, TheClosingOfferAsksTwiceAndPaysTheGoldenRewards) {
  StartChristmas();
  Pass().AddPoints(150);  // Six levels.
  LetTheSeasonEnd();
  Answer(TypeDialog::ChristmasAvailableReward, "TakeButton");
  // The free rewards of the levels reached are paid before the offer appears: 100 becomes 105.
  EXPECT_EQ(Player().countCrystals, 105);
  Answer(TypeDialog::ChristmasGoldenPassOffer, "ContinueButton");
  // Declining asks for confirmation, and this button leads back to the same offer, which is then
  // accepted. The golden rewards add 40 crystals to the 105.
  Answer(TypeDialog::Confirmation, "ConfirmButton");
  Answer(TypeDialog::ChristmasGoldenPassOffer, "BuyButton");
  EXPECT_EQ(Player().countCrystals, 145);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
}

TEST_F(BattlePassPlay, WithNothingLeftBelowTheSixthLevelTheEndSaysSoAndClosesWithoutAnOffer) {
  // With chain 4 as the last one completed, no offer follows; the next test shows that chain 5 is
  // enough for one.
  EndWithEveryFreeRewardTaken(4);
  game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::ChristmasAvailableReward); });
  game.Wait(2);
  EXPECT_TRUE(game.ShowsText(shell::GetText(802)));
  EXPECT_TRUE(game.ShowsText(shell::GetText(529)));
  game.Tap("TakeButton");
  game.Wait(2);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  EXPECT_EQ(TheChristmas().GetTypeState(), BattlePass::TypeState::Disable);
  EXPECT_FALSE(game.Find<BattlePassActivityItem>());
}

TEST_F(BattlePassPlay, WithNothingLeftFromTheSixthLevelTheEndOffersTheGoldenPassAtOnce) {
  EndWithEveryFreeRewardTaken(5);
  // There is nothing to hand out, so the reward dialog is skipped and the offer comes first.
  game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::ChristmasGoldenPassOffer); });
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::ChristmasAvailableReward));
  Answer(TypeDialog::ChristmasGoldenPassOffer, "ContinueButton");
  // The season is already closed while the confirmation still waits for its answer.
  EXPECT_EQ(TheChristmas().GetTypeState(), BattlePass::TypeState::Disable);
  Answer(TypeDialog::Confirmation, "RejectButton");
  game.Wait(1);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  EXPECT_FALSE(TheChristmas().GetIsGoldPassPurchased());
}

// One turn of the rotation: the season expected on a date, given the pass that ran before it. An
// empty name means that none did.
struct Season {
  TypeEvent type;
  DateTime date;
  std::string_view lastPass;
};

class BattlePassSeason : public BattlePassPlay, public testing::WithParamInterface<Season> {};

TEST_P(BattlePassSeason, StartsInItsTurnEarnsPointsAndEnds) {
  StartOn(GetParam().date, 205, GetParam().lastPass);
  Merge(10);
  game.Wait(4);
  ASSERT_EQ(Pass().GetTypeEvent(), GetParam().type);
  // Copied while the season is active, because its reward dialog is needed after the end, when
  // there may be no active pass to ask.
  const BattlePass::Variant season = Pass().GetVariant();
  Welcome();

  // Seasons with board items earn by using one. The others earn through energy, so a full item's
  // price is spent first and the pump is then used once. The two ways leave different progress, 2
  // and 5 of 10.
  if (Pass().HasBoardItems()) {
    board->Put({Pass().GetItemSettingsForGameField()->AssetName(), 3, 7});
  } else {
    Pass().OnDecrementEnergy(Pass().GetBattlePassSettings()->GetNeedCountEnergyForItem());
    board->Put({"pump", 3, 7});
  }
  board->Settle();
  Use({3, 7});
  game.Wait(4);
  EXPECT_TRUE(game.ShowsText(Pass().HasBoardItems() ? "2/10" : "5/10"));

  OpenPage();
  game.Tap("AboutButton");
  Answer(season.aboutDialog, "Heading");
  game.Tap("GoldenPassButton");
  Answer(season.goldenPassDialog, "ContinueButton");

  LetTheSeasonEnd();
  Answer(season.rewardDialog, "TakeButton");
  EXPECT_FALSE(game.Find<EventsScreen>()->IsAvailable());
}

// NewMoon and FoolsKing share one date, so only the saved last pass decides between them: with no
// history it is NewMoon's turn, and after NewMoon it is FoolsKing's. The Easter date lies two
// weeks before the Catholic Easter of March 28, 2027.
INSTANTIATE_TEST_SUITE_P(Others, BattlePassSeason,
                         testing::Values(Season{TypeEvent::EasterPreparations, {2027, 3, 14, 10}, "NewMoon"},
                                         Season{TypeEvent::Halloween, {2026, 10, 17, 10}, ""},
                                         Season{TypeEvent::NewMoon, {2026, 6, 15, 10}, ""},
                                         Season{TypeEvent::FoolsKing, {2026, 6, 15, 10}, "NewMoon"}),
                         [](const auto& test) { return EnumName(test.param.type); });

}  // namespace
}  // namespace game::events
