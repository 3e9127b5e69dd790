/*
 * Drives the game through a table in which a row names a dialog, the moves that bring it up and
 * the move that dismisses it. The functions that return rows compose short moves into longer ones,
 * AllRows joins their results, and the parameterized tests run the joined table at two screen
 * widths and, for the label checks, in several languages. A test makes its own harness and hands
 * it to the row's moves, which act through it or through global accessors such as Dialogs(),
 * Player() and App(). Saved state therefore has to be prepared before the launch, and the global
 * accessors used only after it. Two further tests stand apart: one fills the item info as far as
 * it goes, the other compares the table with the dialog templates.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/core/value.h"
#include "game/board/settings/item_settings.h"
#include "game/board/settings/tool_settings.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/story/new_location_dialog.h"
#include "game/events/activities_controller.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/merge_activities/event_game_field.h"
#include "game/events/merge_activities/merge_activity_dialog.h"
#include "game/events/strip/battle_pass_activity_item.h"
#include "game/events/strip/merge_activities_controller.h"
#include "game/events/strip/merge_activity_item.h"
#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/hud/info/info_item.h"
#include "game/merge/merge_controller.h"
#include "game/merge/merge_settings.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/views/sub_task_item.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/settings/update_settings.h"
#include "game/side_events/academy/academy.h"
#include "game/side_events/journey/board_activities_controller.h"
#include "game/support/board.h"
#include "game/support/castle.h"
#include "game/support/merge_activities.h"
#include "game/support/orders.h"
#include "game/support/supply.h"
#include "game/support/text_fit.h"
#include "game/support/tutorial.h"
#include "game/tournaments/tournaments_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "platform/storage.h"

// Every kind of dialog, reached as in the game and left by the pointer, on the narrowest and the widest screen. With
// FENNIMARK_SHOTS set to a folder, each leaves a picture there.
namespace game {
namespace {

using events::TypeActivity;
using support::Board;
using support::Harness;
using tournaments::ArchersDuel;
using tournaments::JumpingContest;
using tournaments::KnightsRace;
using ui::TypeDialog;

// Something that is done to the game. A name stands for a tap on that object.
class Move {
 public:
  // The constructors are implicit, so functions, lambdas, object names and braced lists can stand
  // directly in a row. This one takes callables that need the harness.
  template <std::invocable<Harness&> Function>
  Move(Function function) : _run(std::move(function)) {}
  // For callables that reach the game through the global accessors; the harness is dropped. Such a
  // move works only while a game is running.
  template <std::invocable<> Function>
  Move(Function function) : _run([function](Harness&) { function(); }) {}
  // Waits for the object before tapping it, so a name can follow a move whose effect takes a
  // while. Only the pointer is captured, so the name must outlive the move, as a string literal
  // does.
  Move(const char* name) : _run([name](Harness& game) { game.Tap(game.WaitFor(name)); }) {}
  // Runs the moves in the order listed. They are copied into a vector because the array behind an
  // initializer list is gone once the constructor's caller has finished its expression. A list is
  // itself a move, so lists nest.
  Move(std::initializer_list<Move> moves)
      : _run([all = std::vector(moves)](Harness& game) {
          for (const Move& move : all) move(game);
        }) {}

  void operator()(Harness& game) const { _run(game); }

 private:
  // std::function needs a copyable callable, and copying is needed: moves are shared between rows,
  // and rows are copied into the table and the test parameters.
  std::function<void(Harness&)> _run;
};

// Rows are written by position, so the order of the fields matters, and a row that sets a late
// field must spell out those before it: the second Exit row repeats the default 2.5 only to reach
// its variant.
struct Row {
  TypeDialog type;
  Move open;
  // Run by OpensAndCloses alone, after which the dialog has 6 seconds to disappear. The label
  // tests leave the dialog open.
  Move close = "CloseButton";
  // How long it plays, once it has come in, before it is complete.
  double seconds = 2.5;
  // Names a second row of the same dialog, in another state of the game.
  const char* variant = "";
};

// Serves as test name and as picture name, so type and variant together must be unique in the
// table. The second Exit row becomes ExitUnsaved.
std::string NameOf(const Row& row) {
  return EnumName(row.type) + row.variant;
}

// GoogleTest finds this by argument-dependent lookup and prints a failing row by name; without it
// the parameter would be shown as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
  *out << NameOf(row);
}

// ---- Moves

Move Pause(double seconds) {
  return [=](Harness& game) { game.Wait(seconds); };
}

// Used on the way through one dialog to another. Names such as ContinueButton occur in many
// dialogs, so a sequence first waits for the right type, gives it time to come in, and only then
// taps.
Move See(TypeDialog type, double seconds = 1) {
  return {[=](Harness& game) { support::WaitForDialog(game, type); }, Pause(seconds)};
}

// Opens the dialog by its type alone, for rows that do not go through the game's own occasion for
// it.
Move Open(TypeDialog type) {
  return [=] { Dialogs().OpenDialog(type); };
}

// Belongs before Launch, since it sets up the save that the launch reads. The saved game is
// captured by copy, so a braced temporary may be passed.
Move Prepare(const support::SavedGame& saved) {
  return [=](Harness& game) { support::Prepare(game, saved); };
}

// Lays JSON over the saved profile, so it goes after Prepare and before Launch.
Move Patch(const char* profile) {
  return [=](Harness& game) { game.PatchSaved("profile", profile); };
}

// Passes time through PassTime, where Pause uses Wait. It serves to get beyond the end of an
// activity.
Move Away(double seconds) {
  return [=](Harness& game) { game.PassTime(seconds); };
}

void Launch(Harness& game) {
  game.Launch();
}

// Drops the board that Board::Open returns; moves that need a cell's position call Board::Open
// themselves.
void GoToBoard(Harness& game) {
  Board::Open(game);
}

// The point is fixed, so it has to suit both screen widths: a move is not told which one it runs
// on.
void TapAnywhere(Harness& game) {
  game.Tap(Vec2{0, -900});
}

// Does nothing on purpose: the test then merely waits for the dialog to go. The row's seconds must
// still be short enough that the dialog is showing when they are over.
void LeavesByItself() {}

// Dereferences the current main scene, so it is called inside moves, once the game has been
// launched, and not while the table is being built.
shell::MainScene& TheScene() {
  return *App().MainScene();
}

// A game in the middle of the second location, old enough for most events.
Move Veteran() {
  // Rows rely on these cells: the Casket row taps (2, 0) and the StorageConfirmation row drags the
  // item at (0, 0).
  return {Prepare({.level = 218, .board = {{{"04_toolbox", 0, 0}, {"04_basket", 1, 0}, {"01_casket", 2, 0}}}}),
          [](Harness& game) {
            // The order gives the ItemInfo row a SubTaskItem to tap.
            support::PrepareOrders(game, {{"prince", {"07_tools_01"}}});
          },
          Launch};
}

// One who has reached the academy with the generators that the game hands out by then, so that its series can be made
// without repeats.
Move Student() {
  return {[](Harness& game) {
            // A first, blank game is up only while the generators are looked up. It is quit before
            // the real save is prepared, and the vector carries the result across to the second
            // launch.
            game.LaunchBlank();
            const std::vector<support::PlacedItem> generators = support::Supply(218).GeneratorsInRow(8);
            game.Quit();
            support::Prepare(game, {.level = 218, .board = generators});
            support::PrepareOrders(game, {{"prince", {"07_tools_01"}}});
          },
          Launch};
}

// ---- The table

using enum TypeDialog;
using Rows = std::vector<Row>;

// Nothing here touches a game: the rows only store moves, which run when a test calls them.
// Sharing a prefix such as castle copies it, so each row still plays it from the start in a game
// of its own.
Rows CastleRows() {
  const Move castle{Prepare({.level = 105}), Launch};
  const Move options{castle, "OptionsButton", See(Options)};
  const Move locations{Veteran(), [] { Dialogs().OpenViewLocationsDialog(0, 1, "options"); }};
  const Move store{Veteran(), [] { TheScene().OpenStoreDialog(0); }};
  // Launched without a prepared save, the game begins with the cut scene, and skipping it leads to
  // the terms. The first three rows are successive stops on that path: after the launch, after the
  // skip and after the acceptance.
  const Move firstTerms{Launch, "SkipButton"};
  // Takes the first reward of location 1 from its settings. With no reward there, at(0) throws and
  // the test fails while opening.
  const auto openGift = [] {
    const auto location = Assets::Load<castle::LocationSettings>(castle::LocationSettings::PathOf(1));
    TheScene().OpenLocationMediumRewardDialog(1, {location->GetRewards().at(0)}, 0);
  };
  // The flag is cleared first so that the attempt does not depend on what the save already holds.
  const auto openUpdate = [] {
    Player().ClearFlag(shell::UpdateSettings::Instance().GetFlagName());
    TheScene().TryOpenUpdateDialog(0);
  };
  // The folder refuses writes, which the game reports once.
  const auto cannotSave = [](Harness& game) {
    game.Platform().storage.failure = platform::WriteError(platform::WriteFault::kNotWritable, "Permission denied");
    game.Platform().storage.failWrites = true;
    // Gives the game a change to save, so that a write fails during the two steps. The report this
    // leaves is then taken from the harness.
    Player().SetCountCrystals(1, true);
    game.Step(2);
    game.TakeErrors();
  };
  const auto askForRating = [] {
    TheScene().NeedTryOpenRateDialog = true;
    TheScene().TryOpenRateDialog(0);
  };
  // Most rows share the level 105 castle. Those whose dialog depends on saved state prepare their
  // own, such as DailyRewards with dailies, StoreReward with a starter pack owed and Tutorial with
  // the tutorial not yet passed.
  return {
      {CutScene, Launch, "SkipButton"},
      {TermsConsent, firstTerms, "AcceptButton"},
      {PersonsDialog, {firstTerms, See(TermsConsent), "AcceptButton"}, support::SkipConversation, 3},
      {Tutorial,
       {Prepare({.level = 100, .isTutorialPassed = false, .flags = {"firstOpenGameScreen"}}), Launch, GoToBoard},
       support::FollowHand},
      {PlayToBuildLocation, {castle, [] { TheScene().OpenPlayToBuildLocation(); }}},
      {ChestReward, {castle, openGift}, support::CollectChest, 4},
      {NewLocation,
       {castle, [] { Dialogs().Open<castle::NewLocationDialog>(NewLocation, 0, 3002); }},
       LeavesByItself,
       5},
      {ComingSoon, {castle, [] { TheScene().OpenComingSoonDialog(0); }}, "ContinueButton", 3},
      {ViewLocations, locations},
      {LocationBook, {locations, See(ViewLocations), "BookButton"}},
      {Stickers, {castle, "StickersButton"}},
      {DailyRewards,
       {Prepare({.level = 109, .hasDailies = true}), Launch, [] { TheScene().OpenDailyRewardsDialog(0); }},
       TapAnywhere},
      {BalloonAdventure,
       {Prepare({.level = 210}), Patch(R"({"balloonAdventure": {"isGenerate": true, "time": 5000}})"), Launch},
       "CloseButton",
       3},
      {Store, store},
      {StoreReward,
       {Prepare({.level = 115, .isStarterPackOwed = true}), Launch, See(Store), "StarterPack/BuyButton"},
       TapAnywhere,
       5},
      {BuyEnergy, {castle, [] { TheScene().OpenBuyEnergyDialog(); }}},
      {Options, options},
      {EditUser, {castle, [] { Dialogs().OpenEditUserDialog(false, 0, None, {}); }}},
      {MoreGames, {castle, [] { Dialogs().OpenMoreGamesDialog(None, false, 0); }}},
      {Update, {Veteran(), openUpdate}, "TakeButton"},
      {Rate, {castle, askForRating}},
      {Exit, {castle, [](Harness& game) { game.PressKey(Key::Escape); }}, "StayButton"},
      {Exit, {castle, cannotSave, [](Harness& game) { game.PressKey(Key::Escape); }}, "StayButton", 2.5, "Unsaved"},
      {Info, {castle, [] { Dialogs().OpenInfoDialog(627, 628); }}},
      {TypeDialog::Wait, {castle, [] { Dialogs().OpenWaitDialog(); }}, [] { Dialogs().CloseWaitDialog(); }},
      {Cheater, {castle, [] { Dialogs().OnOpenCheaterDialog(); }}},
      {Test, {castle, [] { Dialogs().OnOpenTestDialog(); }}},
      {ConfirmRemoveProgress, {castle, Open(ConfirmRemoveProgress)}},
      {CloudSave, {castle, Open(CloudSave)}, "OkButton"},
      {BannerWarning, {castle, Open(BannerWarning)}},
      {NewVersion, {castle, Open(NewVersion)}},
  };
}

Rows BoardRows() {
  const Move board{Veteran(), GoToBoard};
  const Move dailies{Prepare({.level = 109, .hasDailies = true}), Launch, "PlayButton"};
  // Run with the daily tasks open. It earns as many stars as the third task asks for, so that
  // there is something to take, and then leaves 0.1 on the clock so that the day ends while the
  // game plays on. With fewer than three tasks at(2) throws.
  const auto earnAndEndTheDay = [] {
    Player().IncrementCountStar(Player().DailyTasks().tasks.at(2)->countStar, true);
    Player().DailyTasks().time = 0.1;
  };
  const Move academy{Student(), GoToBoard, [] { Player().Academy().ActiveMode(); }};
  const Move dig{board, [] { App().ActivitiesController().TryActivateForceActivity(TypeActivity::Dig); }};
  // Goes one dialog further than dig, through the info to the dig itself; the DigAbout row extends
  // it once more.
  const Move digBoard{dig, See(DigInfo), "ContinueButton"};
  using JourneyState = side_events::BoardActivity::TypeState;
  // The state is set after GenerateActivity so that it has the last word over whatever state
  // generation leaves. Although board is captured by reference, the returned move holds a copy of
  // it and may outlive this function.
  const auto journey = [&](JourneyState state) -> Move {
    return {board, [state] {
              side_events::JourneyRun().GenerateActivity();
              side_events::JourneyRun().typeState = state;
            }};
  };
  return {
      {ItemInfo, {board, Pause(2), [](Harness& game) { game.Tap(game.Find<orders::SubTaskItem>()); }}},
      {Casket,
       {Veteran(),
        [](Harness& game) {
          // The cell where Veteran puts 01_casket.
          Board::Open(game).Tap({2, 0});
        }}},
      {Storage, {board, "StorageButton"}, "StorageButton"},
      {StorageConfirmation,
       {Veteran(),
        [](Harness& game) {
          // Drags the 04_toolbox that Veteran puts in this cell onto the storage button.
          game.Drag(Board::Open(game).PositionOf({0, 0}), "StorageButton");
        }}},
      {DailyTasks, dailies},
      {DailyTasksEnd, {dailies, See(DailyTasks), earnAndEndTheDay}, "TakeButton"},
      {AcademyInfo, academy, "ContinueButton"},
      {Academy, {academy, See(AcademyInfo), "ContinueButton"}},
      {DigInfo, dig, "ContinueButton"},
      {Dig, digBoard},
      {DigAbout, {digBoard, See(Dig, 2), "AboutButton"}, TapAnywhere, 3},
      // Nothing starts the journey, so its dialogs are opened over a run made by hand.
      {CastleJourneyInfo, {journey(JourneyState::AwaitingParticipation), Open(CastleJourneyInfo)}, "ContinueButton"},
      {CastleJourney, {journey(JourneyState::Active), Open(CastleJourney)}},
      {CastleJourneyAbout, {journey(JourneyState::Active), Open(CastleJourneyAbout)}, TapAnywhere, 3},
  };
}

// Filled by position in AllRows. The field must belong to the activity passed beside it, because
// the info row starts the activity by its type while the other rows prepare it by this name.
struct MergeActivityKinds {
  const char* field;
  TypeDialog info, main, about, stickers, reward;
};

// Prepares the activity as already under way with 3600 seconds, so that the launch finds it
// running and its info dialog need not be passed.
Move RunningMergeActivity(const char* field) {
  return {Prepare({.level = support::kMergeActivityLevel}),
          [=](Harness& game) { support::PrepareMergeActivity(game, field, 3600); }, Launch, Pause(1.5), GoToBoard};
}

// Asks the controller for the current item, so the same move serves whichever activity is running.
void TapMergeActivityButton(Harness& game) {
  game.Tap(Strip().MergeActivitiesController()->GetCurrentMergeActivityItem());
}

Rows MergeActivityRows(TypeActivity activity, const MergeActivityKinds& kinds) {
  const Move announced{Prepare({.level = support::kMergeActivityLevel}), Launch, Pause(1.5), GoToBoard,
                       [=] { App().ActivitiesController().TryActivateForceActivity(activity); }};
  const Move running = RunningMergeActivity(kinds.field);
  const Move opened{running, TapMergeActivityButton, See(kinds.main)};
  // Makes some progress, so that a reward is due when the activity ends. The reward row then stays
  // away 3601 seconds, one more than the 3600 prepared, sees the main dialog come up and closes it
  // to reach the reward.
  const auto progress = [] { support::CreateTargets(*support::MergeActivities().GetActiveMergeActivity(), 2); };
  return {
      {kinds.info, announced, "ContinueButton"},
      {kinds.main, opened},
      {kinds.about, {opened, "Header/AboutButton"}, TapAnywhere, 3},
      {kinds.stickers, {opened, "Others/StickersButton"}},
      {kinds.reward, {running, progress, Away(3601), See(kinds.main), "CloseButton"}, "TakeButton"},
  };
}

// These two dialog types belong to no single activity, and the table holds one plain row for each
// type, so the crafts fair stands for all of them.
Rows SharedMergeActivityRows() {
  const Move opened{RunningMergeActivity("craftsFair"), TapMergeActivityButton, See(CraftsFair)};
  // The field is emptied before it is filled, so its contents do not depend on what the activity
  // put there. The row then closes the dialog and taps the activity's button again, since the
  // wanted dialog comes up on that return.
  const auto clogBoard = [](Harness& game) {
    const Board board(game, game.Find<events::MergeActivityDialog>()->EventGameField());
    for (const Ref<board::Item>& item : board->GetAllItems()) board->RemoveItem(item, false);
    board.Put({"04_crafts_fair_main_01", 0, 0});
    board.Put({"06_crafts_fair_main_01", 1, 0});
    board.Fill("10_crafts_fair_main_01");
  };
  return {
      {Treasury, {opened, "Others/TreasuryButton"}},
      {MergeActivitiesNotMerge, {opened, clogBoard, "CloseButton", Pause(2), TapMergeActivityButton}, "MergeButton"},
  };
}

// Dereferences the active pass unchecked, so it may be called only once a season has been
// activated.
events::BattlePass& Pass() {
  return *events::BattlePassActivitiesController::Instance()->GetActiveBattlePass();
}

struct SeasonKinds {
  TypeDialog info, about, goldenPass, reward, offer;
};

// The dialogs that all seasons share are seen with Christmas.
Rows SeasonRows(TypeActivity season, const SeasonKinds& kinds) {
  const Move announced{Veteran(), GoToBoard, [=] { App().ActivitiesController().TryActivateForceActivity(season); }};
  // Marks both tutorials as shown, so that the season's page can be opened and tapped without
  // them.
  const Move running{announced, See(kinds.info), "ContinueButton", Pause(1.5),
                     [] { Pass().wasShownTutorialTakeFreeReward = Pass().wasShownTutorialBuyGoldenPass = true; }};
  // Finds the item by its class, which the seasons share, so one move opens the page of any of
  // them.
  const Move openPage{[](Harness& game) { game.Tap(game.Find<events::BattlePassActivityItem>()->GetDummyToItem()); },
                      Pause(1.5)};
  // The points come before the end of the season, so that rewards are left untaken when its active
  // time has passed. That time is asked for when the move runs, not when the table is built.
  const Move ended{running, [] { Pass().AddPoints(150); },
                   [](Harness& game) { game.PassTime(events::BattlePass::GetActiveTime()); }};
  // Taking the reward brings the offer, which is why the offer and confirmation rows continue from
  // here.
  const Move offered{ended, See(kinds.reward, 2), "TakeButton"};
  Rows rows = {
      {kinds.info, announced, "ContinueButton"},
      {kinds.about, {running, openPage, "AboutButton"}, TapAnywhere, 3},
      {kinds.goldenPass, {running, openPage, "GoldenPassButton"}, "ContinueButton"},
      {kinds.reward, ended, "TakeButton"},
      {kinds.offer, offered, "ContinueButton"},
  };
  // If a second season added these rows, their test names would repeat and HasARowForEachTemplate
  // would count more than one row for the type.
  if (season == TypeActivity::BattlePassChristmas) {
    // The points are added before the page opens, so that the level gained is there to be shown on
    // opening.
    rows.push_back({BattlePassLevelUp, {running, [] { Pass().AddPoints(12); }, openPage}, "Hint"});
    rows.push_back({Confirmation, {offered, See(kinds.offer, 2), "ContinueButton"}, "ConfirmButton"});
  }
  return rows;
}

Rows TournamentRows() {
  // Takes the tournament's accessor uncalled, because there is no game yet when the table is
  // built; the move calls it once the game has been launched.
  const auto offer = [](auto model) -> Move {
    return {Prepare({.level = 218, .board = {{{"04_toolbox", 0, 0}, {"04_basket", 1, 0}, {"03_windmill", 2, 0}}}}),
            [](Harness& game) { support::PrepareOrders(game, {}); }, Launch,
            [model] {
              // The profile counts as edited before the tournament is tried, so that activation
              // does not depend on the player having done so.
              Player().InternetUserData().SetWasEditProfile(true);
              model().TryToActivateTournament();
            },
            GoToBoard};
  };
  const Move race{offer(KnightsRace), See(KnightsTournamentState), "ContinueButton"};
  const Move duel{offer(ArchersDuel), See(ArchersTournamentState), "ContinueButton"};
  const Move contest{offer(JumpingContest), See(JumpingContestTournamentState), "ContinueButton"};
  // Completes one task worth the whole score of the stage, so a single call wins the race.
  const auto winRace = [] {
    tournaments::TournamentsController::Instance()->OnCompleteTask(KnightsRace().countScoreToWinStage);
  };
  const auto crossRiver = [] {
    // The current task is fetched anew on every pass, since completing one moves the contest on.
    // With a maximum stage of 3 this makes three calls with task data, followed by the final call
    // without any.
    for (int stage = 0; stage < JumpingContest().GetMaxStage(); ++stage)
      JumpingContest().OnStartTaskComplete(JumpingContest().GetCurrentTaskData());
    JumpingContest().OnStartTaskComplete();
  };
  // Runs between seeing the offer and tapping ContinueButton, so the offer appears as usual and
  // only joining meets the missing network.
  const auto goOffline = [](Harness& game) { game.Platform().host.networkReachable = false; };
  // A dialog passed on the way gets as many seconds as its own row: 3 for KnightsTournament, 7 for
  // ArchersTournament and 6 for JumpingContestTournament. If one plays longer, change both places.
  return {
      {KnightsTournamentState, offer(KnightsRace)},
      {TournamentConnectError, {offer(KnightsRace), See(KnightsTournamentState), goOffline, "ContinueButton"}},
      {KnightsTournament, race, "PlayButton", 3},
      {KnightsTournamentAbout, {race, See(KnightsTournament, 3), "AboutButton"}, TapAnywhere, 3},
      {KnightsTournamentReward, {race, See(KnightsTournament, 3), "PlayButton", Pause(2), winRace}, TapAnywhere, 5},
      {ArchersTournamentState, offer(ArchersDuel)},
      {ArchersTournament, duel, "ContinueButton", 7},
      {ArchersTournamentAbout, {duel, See(ArchersTournament, 7), "AboutButton"}, TapAnywhere, 3},
      {JumpingContestTournamentState, offer(JumpingContest)},
      {JumpingContestTournament, contest, "ContinueButton", 6},
      {JumpingContestTournamentAbout, {contest, See(JumpingContestTournament, 6), "AboutButton"}, TapAnywhere, 3},
      {JumpingContestTournamentWin,
       {contest, See(JumpingContestTournament, 6), "ContinueButton", Pause(2), crossRiver},
       TapAnywhere,
       5},
  };
}

// Called while GoogleTest registers the parameterized tests, before any harness exists, so
// whatever asks the game for something must stay inside a move. A new group of rows takes part
// only once it is listed here.
Rows AllRows() {
  using Activity = TypeActivity;
  Rows all;
  for (const Rows& rows : {
           CastleRows(),
           BoardRows(),
           TournamentRows(),
           SharedMergeActivityRows(),
           MergeActivityRows(Activity::SummerHarvest, {"summerHarvest", SummerHarvestInfo, SummerHarvest,
                                                       SummerHarvestAbout, SummerHarvestStickers, SummerHarvestReward}),
           MergeActivityRows(Activity::CraftsFair, {"craftsFair", CraftsFairInfo, CraftsFair, CraftsFairAbout,
                                                    CraftsFairStickers, CraftsFairReward}),
           MergeActivityRows(Activity::MinstrelFestival,
                             {"minstrelFestival", MinstrelFestivalInfo, MinstrelFestival, MinstrelFestivalAbout,
                              MinstrelFestivalStickers, MinstrelFestivalReward}),
           SeasonRows(Activity::BattlePassChristmas, {ChristmasInfo, AboutChristmas, ChristmasGoldenPass,
                                                      ChristmasAvailableReward, ChristmasGoldenPassOffer}),
           SeasonRows(Activity::EasterPreparations,
                      {EasterPreparationsInfo, AboutEasterPreparations, EasterPreparationsGoldenPass,
                       EasterPreparationsAvailableReward, EasterPreparationsGoldenPassOffer}),
           SeasonRows(Activity::Halloween, {HalloweenInfo, AboutHalloween, HalloweenGoldenPass,
                                            HalloweenAvailableReward, HalloweenGoldenPassOffer}),
           SeasonRows(Activity::FoolsKing, {FoolsKingInfo, AboutFoolsKing, FoolsKingGoldenPass,
                                            FoolsKingAvailableReward, FoolsKingGoldenPassOffer}),
           SeasonRows(Activity::NewMoon,
                      {NewMoonInfo, AboutNewMoon, NewMoonGoldenPass, NewMoonAvailableReward, NewMoonGoldenPassOffer}),
       }) {
    all.insert(all.end(), rows.begin(), rows.end());
  }
  return all;
}

// ---- The tests

// The benchmark holds every screen to 40 draw calls, and this every dialog, crowds of avatars cut out by masks that
// overlap included.
constexpr int kMostDrawCalls = 40;

class EveryDialog : public testing::TestWithParam<std::tuple<Row, int>> {};

TEST_P(EveryDialog, OpensAndCloses) {
  const auto& [row, width] = GetParam();
  Harness game({.screenWidth = width});
  // A move that throws ends the test here, before anything is asked of a dialog that never opened.
  ASSERT_NO_THROW(row.open(game));
  ASSERT_NO_THROW(support::WaitForDialog(game, row.type));
  const Ref<ui::Dialog> dialog = Dialogs().SearchDialogByType(row.type);
  game.Wait(row.seconds);
  // Also catches a dialog that came up but closed again by itself during the wait.
  ASSERT_TRUE(dialog && dialog->IsShowingOrShown());
  if (const char* folder = std::getenv("FENNIMARK_SHOTS"))
    game.Screenshot(fmt::format("{}/{}_{}.png", folder, NameOf(row), width), 0.25f);
  // Counted before the closing move, while the dialog is still on the screen.
  EXPECT_LE(game.DrawCalls(), kMostDrawCalls);

  // The reference below is never reassigned, so the wait ends when it tests false by itself, that
  // is, when the dialog object is gone and not merely hidden.
  ASSERT_NO_THROW(row.close(game));
  // Sooner than any dialog gives up waiting for a tap.
  EXPECT_NO_THROW(game.WaitUntil([&] { return !dialog; }, 6));
}

// Measures every label that is shown once the dialog has come in, those that code fills included, in every language.
class EveryDialogText : public testing::TestWithParam<std::tuple<Row, int, platform::SystemLanguage>> {
 protected:
  // The row's dialog, opened on a screen of the width in the language, once it has come in.
  Ref<ui::Dialog> Open() {
    const auto& [row, width, language] = GetParam();
    _game.emplace(Harness::Options{.screenWidth = width});
    // Set before the row's moves, so that every launch they make starts in this language.
    _game->Platform().device.language = language;
    row.open(*_game);
    support::WaitForDialog(*_game, row.type);
    const Ref<ui::Dialog> dialog = Dialogs().SearchDialogByType(row.type);
    _game->Wait(row.seconds);
    return dialog;
  }

  // Gives the tests, which are derived classes, access to the private harness. Valid only after
  // Open.
  Harness& Game() { return *_game; }

 private:
  // Made by Open and kept by the fixture, because the dialog that Open returns lives in this game
  // and is examined after the call.
  std::optional<Harness> _game;
};

TEST_P(EveryDialogText, HoldsEveryLabel) {
  const Ref<ui::Dialog> dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_THAT(support::LabelsThatDoNotFit(dialog->Node()), testing::IsEmpty());
}

// Best fit keeps a long caption inside its button, but one shrunk far reads smaller than its neighbours.
TEST_P(EveryDialogText, KeepsEveryCaptionNearItsSize) {
  const Ref<ui::Dialog> dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_THAT(support::ShrunkenButtonCaptions(dialog->Node()), testing::IsEmpty());
}

TEST_P(EveryDialogText, NoLabelCrossesAnotherOrAnIcon) {
  const Ref<ui::Dialog> dialog = Open();
  ASSERT_TRUE(dialog);
  // One of the label tests taking the picture is enough, as they open the dialog in the same way.
  // The language in the name keeps it apart from the pictures of OpensAndCloses.
  if (const char* folder = std::getenv("FENNIMARK_SHOTS")) {
    const auto& [row, width, language] = GetParam();
    Game().Screenshot(fmt::format("{}/{}_{}_{}.png", folder, NameOf(row), width, static_cast<int>(language)), 0.25f);
  }
  EXPECT_THAT(support::OverlappingLabels(dialog->Node()), testing::IsEmpty());
}

// Two widths and seven languages give 14 cases for a row, and with the three tests of the fixture
// 42 games, so each new row adds noticeably to the running time.
INSTANTIATE_TEST_SUITE_P(
    Table, EveryDialogText,
    testing::Combine(testing::ValuesIn(AllRows()), testing::Values(1080, 1536),
                     testing::Values(platform::SystemLanguage::English, platform::SystemLanguage::German,
                                     platform::SystemLanguage::French, platform::SystemLanguage::Spanish,
                                     platform::SystemLanguage::Portuguese, platform::SystemLanguage::Russian,
                                     platform::SystemLanguage::Japanese)),
    [](const auto& test) {
      return fmt::format("{}_{}_{}", NameOf(std::get<Row>(test.param)), std::get<int>(test.param),
                         static_cast<int>(std::get<platform::SystemLanguage>(test.param)));
    });

// Japanese is broken into lines by its own rules, and a text that would leave a few characters alone on its last line
// is drawn on one line instead, as large as that fits: a longer one comes out tiny unless its wording or a line break
// of its own keeps it from that.
class EveryDialogTextInJapanese : public EveryDialogText {};

// Tests belong to the fixture they name, so this one runs in Japanese alone and the three tests of
// the base fixture are not repeated here.
TEST_P(EveryDialogTextInJapanese, DrawsEveryTextNearItsSize) {
  const Ref<ui::Dialog> dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_THAT(support::ShrunkenTexts(dialog->Node()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, EveryDialogTextInJapanese,
                         testing::Combine(testing::ValuesIn(AllRows()), testing::Values(1080, 1536),
                                          testing::Values(platform::SystemLanguage::Japanese)),
                         [](const auto& test) {
                           return fmt::format("{}_{}", NameOf(std::get<Row>(test.param)), std::get<int>(test.param));
                         });

INSTANTIATE_TEST_SUITE_P(Table, EveryDialog,
                         testing::Combine(testing::ValuesIn(AllRows()), testing::Values(1080, 1536)),
                         [](const auto& test) {
                           return fmt::format("{}_{}", NameOf(std::get<Row>(test.param)), std::get<int>(test.param));
                         });

// The item info of the generators with the most products, for a player who has found every item and sees every product
// on sale: the fullest that the dialog gets, since each cell of an item on sale has a buy button hanging from it.
class FullestItemInfo : public testing::TestWithParam<std::tuple<const char*, int, platform::SystemLanguage>> {
 protected:
  // Plays two games: a blank one to read the settings of all items, then the real one on a save
  // patched with what was read. The save is patched only after the first game has quit and before
  // the second is launched.
  void Open(const char* item) {
    const auto& [_, width, language] = GetParam();
    game.emplace(Harness::Options{.screenWidth = width});
    game->Platform().device.language = language;
    // The generator goes to cell (3, 4), which is tapped below to bring up its info panel.
    support::Prepare(*game, {.level = 218, .board = {{{item, 3, 4}}}});
    game->LaunchBlank();
    Value created = Value::List();
    Value onSale = Value::List();
    for (const auto& group : merge::MergeController::Instance().GetAllMergeSettings()) {
      for (const auto& each : group->GetAllItemSettings()) {
        // Records the item as already found, whatever its type.
        created.Append(each->GetHash());
        using enum board::TypeItem;
        // The count is a membership test over four types. Tools are recognised by their settings
        // class instead, and anything else is left off the sale.
        const bool isProduct = std::ranges::count(std::array{Chip, Energy, Crystal, Star}, each->GetTypeItem()) > 0;
        if (isProduct || each.Is<board::ToolSettings>()) onSale.Append(each->Serialize());
      }
    }
    game->Quit();
    Value field = Value::Record();
    field.Set("createdItems", std::move(created));
    game->PatchSaved("main_game_field", field.ToJson());
    Value sale = Value::Record();
    sale.Set("isAvailable", true);
    // Far longer than the test runs, so the sale is not renewed with other items before the dialog
    // is looked at.
    sale.Set("remainingTimeToRegenerate", 1e9);
    sale.Set("items", std::move(onSale));
    Value profile = Value::Record();
    profile.Set("saleData", std::move(sale));
    game->PatchSaved("profile", profile.ToJson());
    game->Launch();

    Board::Open(*game).Tap({3, 4});
    game->Tap(game->WaitFor("InfoPanel/AboutButton"));
    support::WaitForDialog(*game, ItemInfo);
    game->Wait(1.5);
    dialog = Dialogs().SearchDialogByType(ItemInfo);
  }

  // Declared before the dialog, so that on destruction, which goes in reverse order, the reference
  // is dropped before the game.
  std::optional<Harness> game;
  Ref<ui::Dialog> dialog;
};

// What the list holds stands inside it, where its mask cuts nothing off, and a buy button lies on no other cell.
TEST_P(FullestItemInfo, HoldsItsCellsAndTheirLabelsApart) {
  const auto& [item, width, language] = GetParam();
  // A fatal assertion in a called function leaves only that function; this ends the test as well.
  ASSERT_NO_FATAL_FAILURE(Open(item));
  ASSERT_TRUE(dialog);
  // The item is named by a path, and only its last part is used, so that chest/03_chest gives
  // 03_chest and no further folder is implied.
  if (const char* folder = std::getenv("FENNIMARK_SHOTS"))
    game->Screenshot(
        fmt::format("{}/ItemInfo_{}_{}_{}.png", folder, Split(item, '/').back(), width, static_cast<int>(language)),
        0.25f);
  EXPECT_THAT(support::LabelsThatDoNotFit(dialog->Node()), testing::IsEmpty());
  EXPECT_THAT(support::OverlappingLabels(dialog->Node()), testing::IsEmpty());

  const Rect list = game->Get("ItemInfo/List")->WorldRect();
  const auto cells = dialog->Node().GetAllInChildren<hud::InfoItem>();
  // Guards the loop below, which would pass on an empty or nearly empty list without checking
  // anything.
  EXPECT_GT(cells.size(), 6u);
  // Shared edges count as inside, so a cell may lie flush with the border of the list.
  const auto isInside = [](const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
  };
  int buttons = 0;
  for (const Ref<hud::InfoItem>& cell : cells) {
    EXPECT_TRUE(isInside(list, cell->Node().WorldRect())) << cell->Node().Path();
    const Ref<SceneObject> button = cell->Node().FindDescendant("BuyButton");
    // A cell without a visible buy button has only its own position checked.
    if (!button || !button->IsActiveInHierarchy()) continue;
    ++buttons;
    // The button is measured apart from its cell because it hangs from it and may reach beyond the
    // cell's rectangle.
    const Rect drawn = button->WorldRect();
    EXPECT_TRUE(isInside(list, drawn)) << button->Path();
    for (const Ref<hud::InfoItem>& other : cells) {
      const Rect rect = other->Node().WorldRect();
      // The comparisons are strict, so rectangles that only touch do not cross: a button ending at
      // x = 180 is clear of a cell that begins at 180. The button's own cell is excepted below.
      const bool crosses =
          drawn.min.x < rect.max.x && rect.min.x < drawn.max.x && drawn.min.y < rect.max.y && rect.min.y < drawn.max.y;
      EXPECT_FALSE(other != cell && crosses) << button->Path() << " lies on " << other->Node().Path();
    }
  }
  // With two buttons or fewer the sale has not taken effect, and the checks on buttons would have
  // proved little.
  EXPECT_GT(buttons, 2) << "the products were not on sale";
}

INSTANTIATE_TEST_SUITE_P(
    Generators, FullestItemInfo,
    testing::Combine(testing::Values("chest/03_chest", "dresser/04_dresser", "anvil/05_anvil", "cauldron/04_cauldron",
                                     "toolbox/06_toolbox"),
                     testing::Values(1080, 1536),
                     testing::Values(platform::SystemLanguage::English, platform::SystemLanguage::German,
                                     platform::SystemLanguage::Russian, platform::SystemLanguage::Japanese)),
    [](const auto& test) {
      // Test names cannot contain a slash, so here too only the last part of the item's path is
      // used.
      return fmt::format("{}_{}_{}", Split(std::get<0>(test.param), '/').back(), std::get<1>(test.param),
                         static_cast<int>(std::get<2>(test.param)));
    });

// Keeps the table complete in both directions: a type whose template loads needs exactly one plain
// row, and a type without one must have none. Adding a dialog template therefore means adding a
// row.
TEST(EveryDialogTable, HasARowForEachTemplate) {
  Harness game;
  game.LaunchBlank();
  const Rows rows = AllRows();
  for (const TypeDialog type : EnumValues<TypeDialog>()) {
    const bool hasTemplate = static_cast<bool>(Assets::Load<ui::Dialog>("Dialogs/" + EnumName(type)));
    // Rows with a variant are left out, so the two Exit rows count as one.
    const auto count = std::ranges::count_if(rows, [&](const Row& row) { return row.type == type && !*row.variant; });
    EXPECT_EQ(count, hasTemplate ? 1 : 0) << EnumName(type);
  }
}

}  // namespace
}  // namespace game
