/*
 * Plays the knights' race, the archers' duel and the jumping contest from offer to payout, through
 * their dialogs and the board. The fixture prepares a save and launches; a test then enters a
 * tournament, leaves its dialog, hands in orders and collects what was won. Some tests set the
 * score through the model instead, where only the ending matters. Stage, crystals, energy and box
 * contents are checked after the dialogs have run, and often again after a relaunch, to show that
 * a prize is paid once.
 */
#include <gmock/gmock.h>

#include "game/orders/box/box_controller.h"
#include "game/orders/data/task_data.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/orders/views/task_item.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/support/board.h"
#include "game/support/orders.h"
#include "game/support/tournament_model_test.h"
#include "game/tournaments/jumping/jumping_contest_tournament_player_item.h"
#include "game/tournaments/knights/knights_tournament_chest.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

// Whole tournaments, played through their main dialogs.
namespace game::tournaments {
namespace {

using testing::HasSubstr;
using ui::TypeDialog;

class TournamentsPlay : public TournamentModelTest {
 protected:
  // With the scripted orders in the past, there are enough persons for one to bring the contest's order.
  void SetUp() override {
    // The save and its orders have to be in place before Launch.
    support::Prepare(game,
                     {.level = 218, .board = {{{"04_toolbox", 0, 0}, {"04_basket", 1, 0}, {"03_windmill", 2, 0}}}});
    support::PrepareOrders(game, {});
    game.Launch();
    // Without this the first join would stop at the dialog that asks for a name.
    Player().InternetUserData().SetWasEditProfile(true);
  }

  // Until it has come in, and then for that long.
  void See(TypeDialog type, double seconds = 0) {
    // The assertion only leaves this helper, not the test that called it, so the trace names the
    // dialog that did not come.
    SCOPED_TRACE(EnumName(type));
    ASSERT_NO_THROW(game.WaitUntil([&] {
      const Ref<ui::Dialog> dialog = Dialogs().SearchDialogByType(type);
      return dialog && dialog->StateDialog() == ui::StateDialog::Shown;
    }));
    game.Wait(seconds);
  }
  void Accept(TypeDialog offer) {
    See(offer);
    game.Tap("ContinueButton");
  }
  // Activation comes before the board is opened, so that the offer appears on it. The board is
  // kept because DeliverOrder puts items on it later.
  void Enter(Tournament& tournament, TypeDialog offer) {
    tournament.TryToActivateTournament();
    board.emplace(support::Board::Open(game));
    Accept(offer);
  }
  // Fits only a button after which nothing follows, since any dialog open two seconds later fails
  // the test.
  void Leave(const std::string& button) {
    game.Tap(game.WaitFor(button));
    game.Wait(2);
    EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  }
  void Collect() {
    game.WaitUntil([&] { return game.IsVisible("TapToGet"); });
    game.Wait(1);
    game.Tap(Vec2(0, 0));
  }
  // Puts what the first order of that kind asks for on the board, and hands it in.
  void DeliverOrder(orders::TypeTask type = orders::TypeTask::JumpingContest) {
    const auto views = Strip().TasksController()->GetTaskItems(false, true, {type});
    ASSERT_FALSE(views.empty());
    const auto order = views[0]->TaskData();
    // The items go side by side in row 4 from column 0, so an order for three fills (0,4), (1,4)
    // and (2,4). Those cells have to be free.
    for (int x = 0; const auto& wanted : order->GetSubTasks()) {
      const Ref<game::board::ItemSettings> item = wanted->FindItemSettings();
      board->Put({item->GetGroupName() + "/" + item->GetSettingName(), x++, 4});
    }
    // The items did not come through play, so the strip is told to work out again which orders are
    // complete.
    Strip().TasksController()->UpdateCompletedAndSortingTaskItems(true);
    support::SettleOrders(game);
    // Sorting may have made the strip anew.
    const auto now = Strip().TasksController()->GetTaskItems(false, true, {type});
    // The view is looked up again by its order, as the one found earlier may no longer be on the
    // strip.
    const auto view = std::ranges::find_if(now, [&](const auto& item) { return item->TaskData() == order; });
    ASSERT_NE(view, now.end());
    // The button is tapped where it stands, so the strip is first moved to bring this order into
    // view.
    Strip().FocusOnRectTransform(*view);
    game.Wait(1);
    game.Tap((*view)->CompleteButton());
  }
  // Hands in one order after another on the board, as a player who keeps at it would, until the stage is decided.
  template <class Decided>
  void HandInOrdersUntil(Decided decided) {
    // The limit of 12 orders keeps a score that does not grow from looping forever; the assertion
    // after the loop then fails.
    for (int order = 0; order < 12 && !decided(); ++order) {
      SCOPED_TRACE(order);
      // A failed assertion inside DeliverOrder only returns from it, so it is passed on here to
      // stop the loop.
      ASSERT_NO_FATAL_FAILURE(DeliverOrder(orders::TypeTask::Default));
      game.Wait(3);
      // Dialogs that an order brings up are waited out, but the one that shows the decided stage
      // stays open, so being decided ends the wait too.
      game.WaitUntil([&] { return !Dialogs().IsAnyDialogOpen() || decided(); });
    }
    ASSERT_TRUE(decided());
  }
  static int Crystals() { return Player().countCrystals; }
  static int InBox(const std::string& item) { return Strip().BoxController()->GetCountItems(support::ItemNamed(item)); }

  // Empty until a test opens the board through Enter or fills this itself. DeliverOrder uses it
  // without a check, so it may only be called after that.
  std::optional<support::Board> board;
};

// The short rotation goes on after the castle journey, which never runs, with the knights.
TEST_F(TournamentsPlay, TenMergesOnTheBoardBringTheRaceAndItsOffer) {
  ASSERT_TRUE(KnightsRace().IsAvailable());
  Player().SetFlag("last_shorts_activity", "CastleJourney");
  board.emplace(support::Board::Open(game));
  // Five columns with two pairs each make ten pairs in rows 2 to 5, and each drag below merges one
  // of them.
  for (int x = 0; x < 5; ++x) {
    for (const int y : {2, 4}) {
      board->Put({"01_tools_01", x, y});
      board->Put({"01_tools_01", x, y + 1});
    }
  }
  for (int x = 0; x < 5; ++x) {
    for (const int y : {2, 4}) {
      board->Drag({x, y}, {x, y + 1});
      board->Settle();
    }
  }
  // The race is not offered straight after the tenth merge but only when play has paused.
  game.Wait(4);
  EXPECT_EQ(KnightsRace().GetTournamentState(), KnightsTournamentState::Await) << "once the player stops for a while";
  Accept(TypeDialog::KnightsTournamentState);
  See(TypeDialog::KnightsTournament);
  EXPECT_EQ(KnightsRace().GetTournamentState(), KnightsTournamentState::Active);
  EXPECT_EQ(KnightsRace().GetCurrentStage(), 1);
}

TEST_F(TournamentsPlay, AWonRacePaysItsChestOnceAndOpensTheNextLeague) {
  Enter(KnightsRace(), TypeDialog::KnightsTournamentState);
  See(TypeDialog::KnightsTournament, 2);
  // A tap on the chest opens a bubble with its contents, and a tap elsewhere closes it without
  // leaving the dialog.
  game.Tap("Chest_1");
  game.Wait(0.5);
  EXPECT_THAT(game.TextOf("RewardsPanel"), HasSubstr("30"));
  game.Tap(Vec2(0, -600));
  game.Wait(0.5);
  EXPECT_FALSE(game.IsVisible("RewardsPanel"));
  Leave("PlayButton");

  HandInOrdersUntil([] { return KnightsRace().GetScoresRealPlayer() >= KnightsRace().countScoreToWinStage; });
  See(TypeDialog::KnightsTournament, 1);
  // The crystals are already there before the chest is collected, and the same 3 are expected
  // afterwards, so collecting must not add them again.
  EXPECT_EQ(Crystals(), 3);
  EXPECT_FALSE(game.IsVisible("PlayButton"));
  Collect();
  Accept(TypeDialog::KnightsTournamentState);
  See(TypeDialog::KnightsTournament, 0.7);
  EXPECT_EQ(KnightsRace().GetCurrentStage(), 2);
  EXPECT_EQ(Crystals(), 3);
  // The chest gives one of these two items, so the sum is checked and not either count alone.
  EXPECT_EQ(InBox("scissors/01_scissors") + InBox("filler/01_filler"), 1);
}

// The race's notice, held up in the queue behind a lesson whose hand lets the strip be tapped, must not bring the race
// a second time once the player has joined it from the strip and gone back to the board.
TEST_F(TournamentsPlay, ARaceJoinedFromTheStripWhileItsNoticeWaitsOpensOnce) {
  // A player who has yet to learn the double-energy switch.
  game.Quit();
  std::string profile = game.SavedText("profile");
  // Replacing zero characters inserts the prefix, so the saved name no longer matches the finished
  // lesson. The name has to be in the profile: find would otherwise return npos, and replace would
  // throw.
  profile.replace(profile.find("tutorial_step_energy_x2"), 0, "not_");
  game.SetSaved("profile", profile);
  game.Launch();
  board.emplace(support::Board::Open(game));
  game.Wait(1);
  // The open options dialog holds the queue while the race is activated and the lesson is asked
  // for, so both are waiting when it closes.
  game.Tap(game.WaitFor("OptionsButton"));
  See(TypeDialog::Options);
  KnightsRace().TryToActivateTournament();
  Player().SetFlag("enable_x2", true);
  ASSERT_TRUE(App().TutorialController().EnergyX2Tutorial()) << "the lesson waits too, ahead of the notice";
  game.Tap("Options/CloseButton");
  game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::Tutorial); });
  game.Wait(2);
  ASSERT_FALSE(Dialogs().IsHaveDialog(TypeDialog::KnightsTournamentState)) << "the notice still waits";

  // The lesson is still open at this point, and the race is entered from the strip, past its own
  // waiting notice.
  game.Tap("KnightTournamentItem(Clone)/Button");
  Accept(TypeDialog::KnightsTournamentState);
  See(TypeDialog::KnightsTournament, 2);
  Leave("PlayButton");
  // Leave has already found no dialog open; the longer wait gives the outdated notice time to show
  // up if it were still queued.
  game.Wait(3);
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  EXPECT_EQ(KnightsRace().GetTournamentState(), KnightsTournamentState::Active);
}

TEST_F(TournamentsPlay, AnOrderHandedInOnTheBoardCountsForTheRaceAndMovesEveryKnight) {
  Enter(KnightsRace(), TypeDialog::KnightsTournamentState);
  See(TypeDialog::KnightsTournament, 2);
  Leave("PlayButton");
  const auto orders = Strip().TasksController()->GetTaskItems(false, true, {orders::TypeTask::Default});
  ASSERT_FALSE(orders.empty());
  // Read before the order is handed in, since it leaves the strip with that.
  const int stars = orders[0]->TaskData()->GetCountStar();
  ASSERT_GT(stars, 0);
  DeliverOrder(orders::TypeTask::Default);
  game.Wait(3);
  EXPECT_EQ(KnightsRace().GetScoresRealPlayer(), stars);
  for (const Robot& robot : KnightsRace().knightsRobotController.GetRobots()) EXPECT_GE(robot.currentStep, 0);
}

TEST_F(TournamentsPlay, WinningTheLastLeagueEndsTheRace) {
  Join(KnightsRace());
  // The stage is set before the score is read, so that the points handed in are those the last
  // stage asks for.
  KnightsRace().SetCurrentStage(KnightsTournament::_maxStage);
  CompleteOrder(KnightsRace().countScoreToWinStage);
  support::Board::Open(game);
  Collect();
  Accept(TypeDialog::KnightsTournamentState);
  // A pause in which the main dialog would come up if another league were started.
  game.Wait(2);
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::KnightsTournament));
  EXPECT_FALSE(KnightsRace().IsActiveTournament());
}

TEST_F(TournamentsPlay, AnEmptyChestCanStillBeCollected) {
  Join(KnightsRace());
  CompleteOrder(KnightsRace().countScoreToWinStage);
  support::Board::Open(game);
  See(TypeDialog::KnightsTournament);
  // Replaces the contents of the chests with nothing after the win is shown. Collecting must still
  // lead on to the next offer.
  for (const auto& chest : game.FindAll<KnightsTournamentChest>()) chest->Init(nullptr, {});
  Collect();
  See(TypeDialog::KnightsTournamentState);
}

TEST_F(TournamentsPlay, ARaceThatIsClosedInMidFinishPaysAndMovesOnOnce) {
  Enter(KnightsRace(), TypeDialog::KnightsTournamentState);
  See(TypeDialog::KnightsTournament, 2);
  Leave("PlayButton");
  CompleteOrder(KnightsRace().countScoreToWinStage);
  // Only 0.3 seconds after it is shown, the finish is still playing when the dialog is hidden. The
  // stage must go from 1 to 2 and not to 3, and the crystals must be 3 and not 6.
  See(TypeDialog::KnightsTournament, 0.3);
  Dialogs().SearchDialogByType(TypeDialog::KnightsTournament)->Hide(true);
  See(TypeDialog::KnightsTournamentState);
  EXPECT_EQ(KnightsRace().GetCurrentStage(), 2);
  EXPECT_EQ(Crystals(), 3);
}

TEST_F(TournamentsPlay, ARaceIsLostByStayingAway) {
  Enter(KnightsRace(), TypeDialog::KnightsTournamentState);
  See(TypeDialog::KnightsTournament, 2);
  Leave("PlayButton");
  game.PassTime(48 * kHour);
  // The main dialog shows the loss first and then gives way by itself to the offer, which is for
  // the same stage again.
  See(TypeDialog::KnightsTournament, 2.5);
  See(TypeDialog::KnightsTournamentState);
  EXPECT_TRUE(game.ShowsText("The other knights were quicker"));
  EXPECT_EQ(KnightsRace().GetTournamentState(), KnightsTournamentState::Await);
  EXPECT_EQ(KnightsRace().GetCurrentStage(), 1);
  EXPECT_EQ(Crystals(), 0);
}

TEST_F(TournamentsPlay, ALostDuelIsRepeatedAndAWonOneIsPaidOnce) {
  Enter(ArchersDuel(), TypeDialog::ArchersTournamentState);
  // The dialog opens with a search for the rival; seven seconds see it through, and the buttons
  // are there only after it.
  See(TypeDialog::ArchersTournament, 7);
  game.Tap("PrizeButton");
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("RewardsPanel"), "10");

  // The rival wins before the player's eyes; the dialog closes, and comes back with the result.
  ArchersDuel().AddScores(ArchersDuel().GetRobotPlayer()->userId, ArchersDuel().countScoreToWinStage);
  // This reference becomes empty when the dialog is destroyed. Waiting for that keeps the next See
  // from finding the old dialog in place of the one with the result.
  const Ref<ui::Dialog> running = Dialogs().SearchDialogByType(TypeDialog::ArchersTournament);
  game.WaitUntil([&] { return !running; });
  See(TypeDialog::ArchersTournament, 3);
  EXPECT_EQ(game.TextOf("Result"), "Your rival wins!");
  EXPECT_FALSE(game.IsVisible("ArchersTournament/CloseButton"));
  game.Tap("ContinueButton");
  Accept(TypeDialog::ArchersTournamentState);
  EXPECT_EQ(ArchersDuel().currentStage, 1);
  // Energy is still at its starting 100, so the lost duel has paid nothing.
  EXPECT_EQ(Player().countEnergy, 100);
  See(TypeDialog::ArchersTournament, 7);
  Leave("ArchersTournament/ContinueButton");

  HandInOrdersUntil([] { return ArchersDuel().GetScoresRealPlayer() >= ArchersDuel().countScoreToWinStage; });
  See(TypeDialog::ArchersTournament, 5);
  EXPECT_EQ(game.TextOf("Result"), "You win!");
  EXPECT_TRUE(game.IsVisible("Milestone/Checker"));
  // Orders feed other events too, which may also give chests.
  const int chests = InBox("chest/01_chest");
  EXPECT_GE(chests, 1) << "the first milestone's chest";
  EXPECT_EQ(ArchersDuel().winRewardTaken.size(), 1u);
  // The win is left uncollected across the relaunch. The result has to come back, and what was
  // already given on winning must not be given again.
  game.Relaunch();
  support::Board::Open(game);
  See(TypeDialog::ArchersTournament, 3);
  game.Tap("ContinueButton");
  Collect();
  See(TypeDialog::ArchersTournamentState);
  EXPECT_EQ(ArchersDuel().currentStage, 2);
  // The exact total of 125 would be passed if the relaunch led to a second payment.
  EXPECT_EQ(Player().countEnergy, 100 + 10 + 15);
  EXPECT_EQ(InBox("chest/01_chest"), chests);
}

TEST_F(TournamentsPlay, TheSearchOffersNoButtonsUntilTheRivalIsFound) {
  Enter(ArchersDuel(), TypeDialog::ArchersTournamentState);
  See(TypeDialog::ArchersTournament, 0.5);
  for (const char* button : {"AboutButton", "CloseButton", "ContinueButton"}) {
    EXPECT_FALSE(game.IsVisible(std::string("ArchersTournament/") + button)) << button;
  }
  EXPECT_FALSE(game.ShowsText(ArchersDuel().GetRobotPlayer()->userName));
  // Together with the half second above this makes seven, by which time the rival has been found
  // and named.
  game.Wait(6.5);
  for (const char* button : {"AboutButton", "CloseButton", "ContinueButton"}) {
    EXPECT_TRUE(game.IsVisible(std::string("ArchersTournament/") + button)) << button;
  }
  EXPECT_TRUE(game.ShowsText(ArchersDuel().GetRobotPlayer()->userName));
  EXPECT_EQ(game.TextOf("ArchersTournament/ContinueButton"), "Play");
}

TEST_F(TournamentsPlay, ATapOnThePrizeWhileItsBubbleIsOpenOnlyClosesIt) {
  Enter(ArchersDuel(), TypeDialog::ArchersTournamentState);
  See(TypeDialog::ArchersTournament, 7);
  game.Tap("PrizeButton");
  game.Wait(0.5);
  game.Tap("RewardsPanel");
  game.Wait(0.5);
  EXPECT_TRUE(game.IsVisible("RewardsPanel")) << "a press inside leaves it";
  // The same tap lands outside the bubble and on the button that opens it. It must only close the
  // bubble; the next tap opens it again.
  game.Tap("PrizeButton");
  game.Wait(0.5);
  EXPECT_FALSE(game.IsVisible("RewardsPanel"));
  game.Tap("PrizeButton");
  game.Wait(0.5);
  EXPECT_TRUE(game.IsVisible("RewardsPanel"));
}

// The win is seen on the result view: the milestone's chest floats off, once, and stays ticked off when it is seen
// again.
TEST_F(TournamentsPlay, AMilestoneReachedByTheLastWinIsTickedOffOnce) {
  // The sound serves as a counter for the chest floating off, which leaves nothing else to look at
  // once it is over.
  const auto heard = [&] { return game.Platform().audio.Count("sounds/buy_crystal"); };
  Enter(ArchersDuel(), TypeDialog::ArchersTournamentState);
  See(TypeDialog::ArchersTournament, 7);
  Leave("ArchersTournament/ContinueButton");
  const int before = heard();
  CompleteOrder(ArchersDuel().countScoreToWinStage);
  See(TypeDialog::ArchersTournament, 5);
  EXPECT_EQ(heard(), before + 1);
  EXPECT_TRUE(game.IsVisible("Milestone/Checker"));

  game.Relaunch();
  support::Board::Open(game);
  // Counted anew after the relaunch, so that only sounds made while the result is shown again
  // matter.
  const int again = heard();
  See(TypeDialog::ArchersTournament, 5);
  EXPECT_EQ(heard(), again);
  EXPECT_TRUE(game.IsVisible("Milestone/Checker"));
}

TEST_F(TournamentsPlay, CrossingTheRiverWinsAShareOfThePrize) {
  Enter(JumpingContest(), TypeDialog::JumpingContestTournamentState);
  // A stage takes one order of the contest's own kind, the default of DeliverOrder. The dialog has
  // to be left first, since the order is handed in on the board.
  for (int stage = 1; stage <= JumpingContest().GetMaxStage(); ++stage) {
    See(TypeDialog::JumpingContestTournament, 6);
    ASSERT_EQ(game.TextOf("StageCount"), std::to_string(stage) + "/7");
    Leave("JumpingContestTournament/ContinueButton");
    DeliverOrder();
  }
  See(TypeDialog::JumpingContestTournamentWin, 2);
  // Whole-number division drops the remainder: with 7 players left, 300 / 7 gives 42 each. The
  // spaces in the check below keep 42 from matching inside 142.
  const int share = 300 / static_cast<int>(JumpingContest().activePlayers.size());
  EXPECT_THAT(game.TextOf("Prizes/Prize"), HasSubstr("300"));
  EXPECT_THAT(game.TextOf("Prizes/Share"), HasSubstr(" " + std::to_string(share) + " "));
  Collect();
  See(TypeDialog::JumpingContestTournamentState);
  EXPECT_TRUE(game.ShowsText("You made it across"));
  EXPECT_EQ(Crystals(), share);
}

TEST_F(TournamentsPlay, ALatePlayerIsSeenToFall) {
  Enter(JumpingContest(), TypeDialog::JumpingContestTournamentState);
  See(TypeDialog::JumpingContestTournament, 6);
  Leave("JumpingContestTournament/ContinueButton");
  // One second past the time for the task, so the player is late for it.
  game.PassTime(JumpingContest().remainingTimeToTasks + 1);

  See(TypeDialog::JumpingContestTournament);
  const auto own = game.Find<JumpingContestTournamentPlayerItem>();
  ASSERT_TRUE(own->Player()->isReal);
  game.WaitUntil([&] { return game.IsVisible("LoseText"); });
  game.Wait(0.6);
  // The reference is empty once the player's item has been destroyed, which happens after the fall
  // and before the dialog gives way.
  EXPECT_FALSE(own);
  See(TypeDialog::JumpingContestTournamentState);
  EXPECT_TRUE(game.ShowsText("Time ran out"));
}

}  // namespace
}  // namespace game::tournaments
