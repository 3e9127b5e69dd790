/*
 * Checks a board game played with a die: its generated boards, its settings, its rolls and its
 * dialogs. StartRun starts the game and then generates an activity, while the tests of settings
 * and of the die launch a blank game and need no run. Several tests write straight into the run's
 * fields to reach a state such as a pending roll or a last chance, and then drive the dialogs by
 * taps. Payment and presentation of a roll are separate, and one test runs them side by side to
 * show that neither depends on the other.
 */
#include <cmath>
#include <functional>
#include <set>

#include "engine/core/random.h"
#include "game/events/strip/board_activities_controller.h"
#include "game/hud/rewards/reward_item.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/side_events/journey/board_activities_controller.h"
#include "game/side_events/journey/board_activity_settings.h"
#include "game/side_events/journey/castle_journey_dialog.h"
#include "game/side_events/journey/castle_journey_dice.h"
#include "game/side_events/journey/castle_journey_reward_panel.h"
#include "game/side_events/journey/die_view.h"
#include "game/support/main_board_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::side_events {
namespace {

using testing::ElementsAre;
using ui::TypeDialog;
using TypeState = BoardActivity::TypeState;

class Journey : public support::MainBoardTest {
 protected:
  // The wait lets the dialog finish appearing, so that the taps that follow reach its buttons.
  template <class T = ui::Dialog>
  Ref<T> Open(TypeDialog type) {
    const Ref<T> dialog = Dialogs().Open<T>(type, 0);
    game.Wait(1);
    return dialog;
  }

  void StartRun() {
    Start();
    JourneyRun().GenerateActivity();
  }
};

// Even after an activity has been generated, the strip must offer no dialog or item, a roll must
// be refused, and nothing may be saved. A die number of 7 is rejected with an exception, as it is
// beyond the six faces.
TEST_F(Journey, NeverAppearsAndWritesNothing) {
  StartRun();
  EXPECT_FALSE(Strip().BoardActivitiesController()->OpenCastleJourneyDialogs(0));
  EXPECT_FALSE(Strip().BoardActivitiesController()->CastleJourneyItem());
  EXPECT_FALSE(JourneyRun().TryRoll());
  EXPECT_THROW(JourneyRun().TryRollDice(7), std::out_of_range);
  ComeBackAfter(3600);
  EXPECT_EQ(game.SavedText(BoardActivitiesController::SaveName), "");
  EXPECT_EQ(JourneyRun().GetTypeState(), TypeState::Disable);
}

TEST_F(Journey, StripButtonFollowsTheMovesUntilDetached) {
  StartRun();
  int clicks = 0;
  const auto item = Strip().CreateEventItem<events::CastleJourneyItem>(
      orders::SlotType::kBoardActivities, "Scene/Screens/Game/Events/BoardActivities/CastleJourneyItem",
      [&](events::CastleJourneyItem& made) {
        made.Init(JourneyRun(), {&made, [&] { ++clicks; }});
      });
  Strip().ShowEventItem(item, false);
  game.Wait(0.5);
  game.Tap("CastleJourneyItem/Button");
  game.Step(2);
  EXPECT_EQ(clicks, 1);

  // The first pass shows 8 and then detaches the button. The second changes the count to 9 and
  // notifies, yet the text must stay at 8. It also detaches a second time, which must do no harm.
  for (const int moves : {8, 9}) {
    JourneyRun().moveCount = moves;
    JourneyRun().NotifyAll();
    EXPECT_EQ(game.TextOf("MoveCount"), "8");
    item->Detach();
  }
}

TEST_F(Journey, BoardsKeepLikeCellsApart) {
  game.LaunchBlank();
  const Ref<BoardActivitySettings> settings = JourneyRun().GetSettings();
  // Difficulties 0 to 3 have a number of moves in the settings; 9 has none and is reported by
  // name.
  EXPECT_THAT(settings->Validate({0, 1, 2, 3, 9}), ElementsAre("Missing task difficulty 9"));

  // The fixed seed makes the same hundred boards on each run, so a failure can be repeated.
  RandomSource source(7);
  const auto random = [&] { return source.NextDouble(); };
  for (int run = 0; run < 100; ++run) {
    const std::vector<BoardCell> cells = settings->GenerateBoard(random);
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(cells[0].id, "start");
    EXPECT_EQ(std::ranges::count(cells, "key", &BoardCell::id), settings->countKeys);
    std::set<std::string> prizes;
    for (size_t i = 0; i < cells.size(); ++i) {
      // The board is a ring, so the modulo also compares the last cell, 23, with the start at 0.
      ASSERT_FALSE(BoardActivitySettings::SamePrize(cells[i], cells[(i + 1) % cells.size()]));
      if (!cells[i].rewards.empty()) prizes.insert(cells[i].id);
    }
    EXPECT_EQ(prizes.size(), settings->prizes.size());
  }

  // Twelve of a kind fit in one way only, and thirteen in none.
  settings->prizes.clear();
  // With no prizes, the 23 cells after the start hold keys or nothing. The start counts as empty,
  // so empty cells and keys must alternate around all 24: keys on 1, 3 and so on up to 23, which
  // is twelve and makes the last cell a key. A thirteenth would have to touch another.
  settings->countKeys = 12;
  EXPECT_EQ(settings->GenerateBoard(random).back().id, "key");
  settings->countKeys = 13;
  EXPECT_THROW(settings->GenerateBoard(random), std::logic_error);
  // Without keys and prizes nothing separates the empty cells. Giving two chests the same
  // threshold adds the second problem, and both must be reported together.
  settings->countKeys = 0;
  settings->chests[1]->needCountKeys = settings->chests[0]->needCountKeys;
  EXPECT_THAT(settings->Validate(), ElementsAre("Not enough keys and rewards to separate empty cells including start.",
                                                "Required keys must increase."));
}

TEST_F(Journey, SettingsNameEachProblem) {
  game.LaunchBlank();
  BoardActivitySettings& settings = *JourneyRun().GetSettings();
  // The copy is shallow: its lists still point to the same chests and prizes. The cases below
  // therefore put new objects into the lists and do not change those already there, or the
  // restored settings would keep the change.
  const BoardActivitySettings kept = settings;
  // Copies a real chest and changes its threshold, so that nothing else about it can cause a
  // problem.
  const auto chest = [&](int threshold) {
    auto made = std::make_shared<BoardChestSettings>(*kept.chests.at(0));
    made->needCountKeys = threshold;
    return made;
  };
  const auto moves = [](int difficulty, int count) {
    return std::make_shared<BoardTaskMoves>(BoardTaskMoves{difficulty, count});
  };
  const std::string kFit = "Key and reward counts must fit the board excluding start.";
  const std::string kIncrease = "Required keys must increase.";
  const std::string kMapping = "Invalid task move mapping.";
  // Each case changes the settings, names the difficulties to be covered and lists the problems in
  // the order Validate reports them. An empty list of difficulties asks for none, so a shortened
  // task mapping is not reported as missing any.
  const struct {
    std::function<void()> change;
    std::vector<int> difficulties;
    std::vector<std::string> problems;
  } cases[] = {
      {[] {}, {0, 1, 2, 3}, {}},
      {[&] { settings.chests = {chest(0)}; }, {}, {kIncrease}},
      {[&] {
         settings.chests = {chest(5), chest(5), chest(6)};
       },
       {},
       {kIncrease}},
      {[&] {
         settings.chests = {nullptr, chest(5)};
       },
       {},
       {"Missing chest."}},
      {[&] {
         settings.taskMoves = {moves(1, 1), moves(1, 2)};
       },
       {},
       {kMapping}},
      {[&] { settings.taskMoves = {moves(0, -1)}; }, {}, {kMapping}},
      {[&] {
         settings.taskMoves = {moves(0, 1), moves(1, 1)};
       },
       {0, 1, 2},
       {"Missing task difficulty 2"}},
      {[&] { settings.countKeys = 13; }, {}, {kFit}},
      {[&] { settings.countKeys = -1; },
       {},
       {kFit, "Not enough keys and rewards to separate empty cells including start."}},
      {[&] { settings.route.resize(2); }, {}, {"Route requires at least three cells.", kFit}},
      {[&] { settings.route.at(3).x = std::nanf(""); }, {}, {"Invalid route coordinates."}},
      {[&] {
         settings.prizes = {nullptr, std::make_shared<BoardPrizeSettings>()};
         // Ten keys and the two prizes make 12 separators for the 12 empty cells, counting the
         // start, of a board of 24. So the faulty prizes are the only problems found.
         settings.countKeys = 10;
       },
       {},
       {"Missing prize.", "Prize requires one Simple or Custom reward."}},
  };
  for (const auto& each : cases) {
    // settings refers to the object itself, so without this the change of one case would carry
    // over into the next.
    settings = kept;
    each.change();
    EXPECT_EQ(settings.Validate(each.difficulties), each.problems) << testing::PrintToString(each.problems);
  }
  settings = kept;
}

TEST(JourneyCells, AreAlikeByKindAndCustomItemsByName) {
  const BoardCell empty{.id = "empty"};
  const BoardCell key{.id = "key", .keys = 1};
  // The group is filled in only when an item is named, since rewards such as crystals have none.
  const auto prize = [](profile::TypeReward type, int count, std::string item = {}) {
    return BoardCell{.id = "prize", .rewards = {{type, count, item.empty() ? "" : "tools", item}}};
  };
  using profile::TypeReward;
  // The count does not matter, so 1 and 3 crystals are alike, while custom rewards are alike only
  // if they name the same item. Each pair is also tried the other way round.
  const struct {
    BoardCell a, b;
    bool alike;
  } cases[] = {
      {empty, empty, true},
      {empty, key, false},
      {key, key, true},
      {key, prize(TypeReward::Crystals, 1), false},
      {prize(TypeReward::Crystals, 1), prize(TypeReward::Crystals, 3), true},
      {prize(TypeReward::Crystals, 1), prize(TypeReward::Energy, 1), false},
      {prize(TypeReward::Custom, 1, "01_tools"), prize(TypeReward::Custom, 1, "01_tools"), true},
      {prize(TypeReward::Custom, 1, "01_tools"), prize(TypeReward::Custom, 1, "02_tools"), false},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(BoardActivitySettings::SamePrize(each.a, each.b), each.alike) << each.a.id << " " << each.b.id;
    EXPECT_EQ(BoardActivitySettings::SamePrize(each.b, each.a), each.alike);
  }

  // The value is scaled by the size and rounded down: 0.5 * 5 = 2.5 gives 2, and 0.99 * 5 = 4.95
  // gives 4. A value of 1.0 would give 5, one past the end, and must be held at 4.
  for (const auto& [value, index] : {std::pair{0.0, 0}, {0.5, 2}, {0.99, 4}, {1.0, 4}}) {
    EXPECT_EQ(BoardActivitySettings::RandomIndex([value] { return value; }, 5), index) << value;
  }
  // NaN is neither below 0 nor above 1 in a comparison, so a check for those two alone would let
  // it through.
  for (const double wrong : {-0.1, 1.1, std::nan("")}) {
    EXPECT_THROW(BoardActivitySettings::RandomIndex([wrong] { return wrong; }, 5), std::out_of_range);
  }
}

TEST_F(Journey, DieSettlesOnEveryFaceAndShowsTheOneItGave) {
  game.LaunchBlank();
  const auto dice = game.Preview("Dialogs/CastleJourney/Dice")->Get<CastleJourneyDice>();
  std::set<int> faces;
  // With six equally likely faces, the chance that 100 rolls miss one is below one in ten million.
  for (int i = 0; i < 100; ++i) faces.insert(dice->PrepareRoll());
  EXPECT_THAT(faces, ElementsAre(1, 2, 3, 4, 5, 6));

  const int number = dice->PrepareRoll();
  const RoutineHandle playing = StartRoutine(dice, dice->PlayRoll());
  game.WaitUntil([&] { return !playing.IsRunning(); }, 12);
  // The face is read from the die's final rotation, so the animation must really end on the number
  // that PrepareRoll returned.
  EXPECT_EQ(CastleJourneyDice::ReadTopFace(game.Find<DieView>()->Pose().rotation), number);
}

TEST_F(Journey, ARollIsPaidOnceAndPresented) {
  StartRun();
  BoardActivity& run = JourneyRun();
  run.position = 22;
  const auto dialog = Open<CastleJourneyDialog>(TypeDialog::CastleJourney);
  game.Tap("RollButton");
  game.Wait(0.5);
  EXPECT_EQ(run.GetMoveCount(), 3);

  const BoardChest& chest = run.chests.at(0);
  // A hand-made roll from cell 22: three steps over 23 and the start at 0 to cell 1. It brings
  // just enough keys for the first chest, and also names a chest that does not exist, which must
  // not upset the presentation.
  const BoardRollResult roll{.finalPosition = 1,
                             .keys = chest.threshold,
                             .path = {23, 0, 1},
                             .rewards = chest.rewards,
                             .chestIds = {chest.id, "unknown"}};
  const RoutineHandle presenting = StartRoutine(dialog, dialog->PresentRoll(roll));
  const int crystals = Player().countCrystals;
  run.pendingRoll = roll;
  run.hasPendingRoll = true;
  // The pending roll is resolved twice, but the crystals may rise by one reward only.
  run.ResolvePendingRoll();
  run.ResolvePendingRoll();
  EXPECT_EQ(Player().countCrystals, crystals + chest.rewards.at(0).count);
  EXPECT_TRUE(Strip().BoxController()->IsHaveItems());
  // The rewards have been paid by now, yet the dialog still shows 0 keys, because its count
  // follows the presentation.
  EXPECT_EQ(game.TextOf("KeyCount"), "0");

  game.WaitFor("FlyingLapKey", 12);
  game.WaitUntil([] { return Dialogs().IsHaveDialog(TypeDialog::ChestReward); });
  game.Wait(5);
  // The presentation waits at the chest's reward dialog until the player taps, and only then can
  // it run to its end.
  game.Tap(Vec2{0, -800});
  game.WaitUntil([&] { return !presenting.IsRunning(); });
  EXPECT_EQ(game.TextOf("KeyCount"), std::to_string(chest.threshold));
  EXPECT_TRUE(game.IsVisible("Box_0/Checker"));
  EXPECT_EQ(game.Get("Dragon")->AnchoredPosition(), run.route.at(1));
}

TEST_F(Journey, DialogsLeadFromTheLastChanceToRest) {
  StartRun();
  BoardActivity& run = JourneyRun();
  run.typeState = TypeState::LastChance;
  Open(TypeDialog::CastleJourney);
  game.Tap("Box_3");
  game.Wait(0.5);
  EXPECT_EQ(game.Find<CastleJourneyRewardPanel>()->Node().GetAllInChildren<hud::ChestReward::RewardItem>().size(),
            run.chests.at(3).rewards.size());

  // Opening the About dialog must also take away the reward panel that the tap on the box brought
  // up.
  game.Tap("AboutButton");
  game.Wait(2);
  EXPECT_FALSE(game.Find<CastleJourneyRewardPanel>());
  EXPECT_TRUE(Dialogs().IsHaveDialog(TypeDialog::CastleJourneyAbout));
  game.Tap(kZero);
  game.Wait(1);

  // The order matters: while a purchase is in progress the close button must do nothing, so the
  // dialog is still there for the second pass, which closes it. Closing it during the last chance
  // finishes the run.
  for (const bool isBuying : {true, false}) {
    run.SetPurchaseInProgress(isBuying);
    game.Tap("CloseButton");
    game.Wait(1);
    EXPECT_EQ(Dialogs().IsHaveDialog(TypeDialog::CastleJourney), isBuying);
  }
  EXPECT_EQ(run.GetTypeState(), TypeState::Finished);

  Open(TypeDialog::CastleJourneyInfo);
  // Continuing from the last dialog puts the run to rest: its state is Disable again and no moves
  // are left over.
  game.Tap("ContinueButton");
  game.Wait(1);
  EXPECT_EQ(run.GetTypeState(), TypeState::Disable);
  EXPECT_EQ(run.GetMoveCount(), 0);
}

}  // namespace
}  // namespace game::side_events
