/*
 * Tests a race, a duel and an elimination contest, along with the list of made-up opponents,
 * through their models. Most tests join, complete orders or let time pass, then check state,
 * rewards and reported events. The last one simulates an active and an idle player in locations 2
 * to 16. The fixture names are aliases of one class and serve only to group the tests.
 */
#include <set>

#include "engine/assets/assets.h"
#include "game/orders/data/task_data.h"
#include "game/shell/main_controller.h"
#include "game/support/tournament_model_test.h"
#include "game/tournaments/archers/archers_tournament_settings.h"
#include "game/tournaments/roster/fake_users_info.h"
#include "game/tournaments/tournaments_resources.h"
#include "game/ui/avatars/user_avatars_constants.h"

namespace game::tournaments {
namespace {

using testing::Contains;
using testing::SizeIs;
using testing::StartsWith;

using Roster = TournamentModelTest;
using KnightsModel = TournamentModelTest;
using ArchersModel = TournamentModelTest;
using ContestModel = TournamentModelTest;
using TournamentRules = TournamentModelTest;

TEST_F(Roster, IsLargeAndEveryoneInItCanBeShown) {
  const std::vector<FakeUsersInfo::User>& users = FakeUsersInfo::EnsureLoaded();
  std::set<int> ids;
  for (const FakeUsersInfo::User& user : users) {
    ids.insert(user.player_uid);
    EXPECT_TRUE(FakeUsersInfo::IsValidUser(user)) << user.name;
    EXPECT_TRUE(TournamentsResources::Instance().IsHaveSprite(user.region)) << user.region;
    EXPECT_THAT(ui::UserAvatarsConstants::AvailablePersons, Contains(user.avatar));
  }
  // A repeated id would leave the set smaller than the list.
  EXPECT_EQ(ids.size(), users.size());
  EXPECT_GE(users.size(), 200u);
}

// The list has one entry for a race of five, so index 1 takes it and the last player is made up.
// The entry's name holds a quote, a backslash and a line break, which have to survive parsing.
TEST_F(Roster, WhatItLacksIsMadeUp) {
  Assets::AddFile("Data/users_to_tournaments.txt", R"([{"player_uid": 7, "name": "a\"b\\\n", "region": "de"}])");
  Join(KnightsRace());
  const auto& players = KnightsRace().GetPlayers();
  ASSERT_THAT(players, SizeIs(5));
  EXPECT_EQ(players[1]->userId, "7");
  EXPECT_EQ(players[1]->userName, "a\"b\\\n");
  EXPECT_THAT(players[4]->userName, StartsWith("Player "));
  EXPECT_TRUE(TournamentsResources::Instance().IsHaveSprite(players[4]->region));
  EXPECT_THAT(game.TakeErrors(), SizeIs(1));
}

TEST_F(Roster, ADamagedOneFailsEveryJoinWithoutBlockingTheNext) {
  Assets::AddFile("Data/users_to_tournaments.txt", "[{");
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Fresh for each attempt, so a callback that never comes the second time shows as an empty
    // message.
    std::string message;
    TournamentsController::Instance()->localTournaments.GetRandomUserInfos(
        4, {}, Unowned([&](const ErrorInfo& error) { message = error.message; }));
    EXPECT_EQ(message, "error parse");
  }
  EXPECT_THAT(game.TakeErrors(), SizeIs(3));
}

// Covers an object, bare values and a list whose item is no object. Each gives an empty roster,
// and the race then refuses to start and stays in Await.
TEST_F(Roster, OneThatIsNoListIsTakenAsEmpty) {
  for (const char* text : {R"({"player_uid": 7, "name": "Ann"})", "7", R"("Ann")", "null", "[7]"}) {
    SCOPED_TRACE(text);
    // Relaunched before the file is replaced, so that each text meets a newly started game.
    game.Relaunch();
    Assets::AddFile("Data/users_to_tournaments.txt", text);
    EXPECT_THAT(FakeUsersInfo::EnsureLoaded(), testing::IsEmpty());
    std::string message;
    KnightsRace().TryToActivateTournament();
    // Not through Join, which would count the expected error as a failure.
    KnightsRace().StartActiveMode({}, Unowned([&](const ErrorInfo& error) { message = error.message; }));
    EXPECT_EQ(message, "error");
    EXPECT_EQ(KnightsRace().GetTournamentState(), KnightsTournamentState::Await);
    EXPECT_THAT(game.TakeErrors(), testing::Not(testing::IsEmpty()));
  }
}

TEST_F(KnightsModel, EachWinOpensTheNextLeagueAndTheFourthEndsTheTournament) {
  KnightsTournament& race = KnightsRace();
  for (int league = 1; league <= 4; ++league) {
    Join(race);
    EXPECT_EQ(race.GetCurrentStage(), league);
    EXPECT_EQ(race.GetPlaceRealPlayer(true), 1) << "the player wins a tie";
    CompleteOrder(race.countScoreToWinStage);
    // These stars come after the goal is reached; the win must still be reported just once.
    CompleteOrder(10);
    EXPECT_EQ(Reported(fmt::format("win_comp_league_{}_place_1", league)), 1u);
    EXPECT_THAT(race.GetRewards(league, 1), SizeIs(3)) << "two fixed rewards and a random one";
    race.TryTransitionToNextStage();
  }
  EXPECT_FALSE(race.IsActiveTournament());
}

TEST_F(KnightsModel, WhoStaysAwayLosesAndRepeatsTheLeague) {
  Join(KnightsRace());
  // The absent player ends in third place, and the full score completed afterwards comes too late
  // to win.
  ComeBackAfter(36 * kHour);
  EXPECT_EQ(Reported("lose_comp_league_1_place_3"), 1u);
  CompleteOrder(KnightsRace().countScoreToWinStage);
  EXPECT_FALSE(KnightsRace().CheckRealPlayerWinner(true));

  // With the transition marked as needed, the relaunch ends the lost race: it awaits a new start,
  // still in league 1.
  KnightsRace().SetNeedTryTransitionToNextStage(true);
  game.Relaunch();
  EXPECT_EQ(KnightsRace().GetTournamentState(), KnightsTournamentState::Await);
  EXPECT_EQ(KnightsRace().GetCurrentStage(), 1);
}

TEST_F(ArchersModel, AResultHoldsTheClockAndIsPaidOnce) {
  Join(ArchersDuel());
  CompleteOrder(ArchersDuel().GetCountScoreToWinStage());
  const double time = ArchersDuel().remainingTime;
  // Claims both the stage reward and the win reward, and gives the energy gained by the two
  // together. A second call on the same result must give 0.
  const auto energyPaid = [] {
    const int before = Player().countEnergy;
    ArchersDuel().TakeStageReward();
    ArchersDuel().TryTakeWinReward();
    return Player().countEnergy - before;
  };
  EXPECT_EQ(energyPaid(), 25);

  // Far longer than a duel's result should need, yet the state and the remaining time must be as
  // they were before the game closed.
  ComeBackAfter(100 * kHour);
  EXPECT_EQ(ArchersDuel().GetTournamentState(), ArchersTournamentState::CompleteStage);
  EXPECT_NEAR(ArchersDuel().remainingTime, time, 0.01);
  EXPECT_EQ(energyPaid(), 0);

  ArchersDuel().StartSearchOpponentMode(true);
  Join(ArchersDuel());
  CompleteOrder(ArchersDuel().GetCountScoreToWinStage());
  EXPECT_EQ(ArchersDuel().countWin, 2);
  EXPECT_EQ(energyPaid(), 10) << "the next milestone takes three wins";
}

TEST_F(ArchersModel, FollowsThePlayersNameAndPortraitAlsoAfterARestart) {
  Join(ArchersDuel());
  App().RestartGame(false);
  game.Wait(support::Harness::kStartUpSeconds);
  // Changed only after the restart, and nothing joins again, so the restored duel must pick up the
  // new name and portrait itself.
  Player().InternetUserData().SetUserName("Fern");
  Player().InternetUserData().SetAvatarName("puppy");
  EXPECT_EQ(ArchersDuel().GetRealPlayer()->userName, "Fern");
  EXPECT_EQ(ArchersDuel().GetRealPlayer()->personName, "puppy");
}

TEST_F(ContestModel, AWinnerIsPaidOneShareAndCannotLoseAfterwards) {
  JumpingContestTournament& contest = JumpingContest();
  Join(contest);
  std::set<std::string> orders;
  for (int stage = 1; stage <= contest.GetMaxStage(); ++stage) {
    orders.insert(contest.GetCurrentTaskData()->GetKey());
    ClearContestStage();
    contest.ClearRemovedPlayers();
  }
  // As many different keys as stages: no order came twice.
  EXPECT_THAT(orders, SizeIs(contest.GetMaxStage()));
  const int winners = static_cast<int>(contest.activePlayers.size());
  EXPECT_THAT(winners, testing::AllOf(testing::Gt(5), testing::Lt(30)));
  ClearContestStage();
  // Whole division shares out the 300 crystals: 7 winners would get 42 each. The loop clears every
  // stage and one more clear follows it, yet only one share is paid.
  EXPECT_EQ(Player().countCrystals, 300 / winners);

  // Hours pass both before and after the wait mode starts, and neither stretch may turn the win
  // into a loss.
  game.PassTime(4 * kHour);
  contest.StartWaitMode();
  game.PassTime(4 * kHour);
  EXPECT_TRUE(contest.wasWinEvent);
  EXPECT_EQ(Reported("jumping_contest_lose"), 0u);
}

TEST_F(ContestModel, KeepsItsOrderOverARelaunchAndDropsWhoIsLate) {
  Join(JumpingContest());
  ClearContestStage();
  const std::string order = JumpingContest().GetCurrentTaskData()->GetKey();
  ComeBackAfter(kHour);
  EXPECT_EQ(JumpingContest().GetCurrentTaskData()->GetKey(), order);
  // A stage allows three hours, of which one went by while the game was closed. The 10 seconds of
  // tolerance leave room for the launch.
  EXPECT_NEAR(JumpingContest().remainingTimeToTasks, 2 * kHour, 10);

  // Together with the first hour this uses up the three. Clearing the stage afterwards no longer
  // moves the contest on from stage 2.
  ComeBackAfter(2 * kHour);
  EXPECT_TRUE(JumpingContest().wasLoseStage);
  EXPECT_EQ(Reported("jumping_contest_lose"), 1u);
  ClearContestStage();
  EXPECT_EQ(JumpingContest().currentStage, 2);
}

// However the time away ends, the race's clock takes it once.
TEST_F(TournamentRules, TimeOutOfFocusCountsOnce) {
  // Each ending takes the game out of the background by another route, with or without a restart
  // and with or without focus coming back.
  const std::vector<std::pair<const char*, std::function<void(support::Harness&)>>> endings{
      {"focus back", [](support::Harness& game) { game.GainFocus(); }},
      {"closed", [](support::Harness& game) { game.Quit(), game.Launch(0); }},
      {"restarted",
       [](support::Harness& game) {
         App().RestartGame(false);
         game.Wait(support::Harness::kStartUpSeconds);
         game.GainFocus();
       }},
      {"restarted, then killed", [](support::Harness& game) {
         App().RestartGame(false);
         game.Wait(support::Harness::kStartUpSeconds);
         game.Kill();
         game.Launch(0);
       }}};
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    Join(KnightsRace());
    const double before = KnightsRace().remainingTime;
    game.LoseFocus();
    game.PassTime(10 * 60);
    end(game);
    // Ten minutes away must cost 600 seconds: counted twice they would cost 1200, and missed they
    // would cost none. The 5 seconds allow for starting up.
    EXPECT_NEAR(KnightsRace().remainingTime, before - 10 * 60, 5);
    // Ends this race, so the next ending joins a new one with its own clock.
    KnightsRace().StartDisabledMode();
  }
}

// Checks both sides of the limit, for all three tournaments.
TEST_F(TournamentRules, AreOfferedFromLevel218) {
  for (Tournament* tournament : std::initializer_list<Tournament*>{&KnightsRace(), &ArchersDuel(), &JumpingContest()}) {
    Player().userLevel = 217;
    EXPECT_FALSE(tournament->IsAvailable());
    Player().userLevel = 218;
    EXPECT_TRUE(tournament->IsAvailable());
  }
}

// The active player comes with a full store of energy, spends what comes back every two hours, and earns 1.4 stars for
// each point in orders of average size.
TEST_F(TournamentRules, InEveryLocationAnActivePlayerWinsAndAnIdleOneLoses) {
  // Plays one race or duel in visits two hours apart until someone completes the stage, and tells
  // whether the player won.
  const auto play = [](auto& race, bool isActive) {
    // If a point of energy took 120 seconds to come back, a visit would bring 60 points, worth 84
    // stars.
    const double starsPerVisit = 1.4 * 2 * kHour / Player().GetTimeToEnergyRegenerate();
    // Two fifths of the goal, rounded down: a goal of 101 gives orders of 40, so three orders
    // reach it. It must come out above zero, or the spending loop below would not end.
    const int order = race.CalculateCountStarToWin(1) * 2 / 5;
    Join(race);
    // 140 stars are a full store of 100 points at 1.4 each. Stars too few for an order are carried
    // over to the next visit.
    for (double stars = 140; !race.CheckCurrentStageComplete(true); stars += starsPerVisit) {
      // An idle player skips this loop, so only the opponents can complete the stage.
      for (; isActive && stars >= order; stars -= order) CompleteOrder(order);
      if (!race.CheckCurrentStageComplete(true)) race.UpdateTime(2 * kHour);
    }
    // Time left on the clock shows that the stage ended by someone's score and not by running out.
    EXPECT_GT(race.remainingTime, 0) << "a robot never finished";
    return race.CheckRealPlayerWinner(true);
  };

  for (int location = 2; location <= 16; ++location) {
    SCOPED_TRACE(location);
    Player().currentLocationId = location;
    for (const bool isActive : {true, false}) {
      for (int league = 1; league <= 4; ++league) {
        // Activated before the league is set. Join activates once more inside `play`, and the
        // chosen league has to outlast that.
        KnightsRace().TryToActivateTournament();
        KnightsRace().SetCurrentStage(league);
        // The active player must win and the idle one must lose, so the result is compared with
        // `isActive` itself.
        EXPECT_EQ(play(KnightsRace(), isActive), isActive) << "league " << league;
        KnightsRace().StartDisabledMode();
      }
      // The number of duel stages comes from the settings, so added stages are played too.
      for (int stage = 1; stage <= std::ssize(ArchersTournamentSettings::Instance().GetStages()); ++stage) {
        ArchersDuel().TryToActivateTournament();
        ArchersDuel().SetCurrentStageNumber(stage);
        EXPECT_EQ(play(ArchersDuel(), isActive), isActive) << "duel " << stage;
        ArchersDuel().StartDisabledMode();
      }
    }
  }
}

}  // namespace
}  // namespace game::tournaments
