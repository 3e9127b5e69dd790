/*
 * Plays whole scenes of the order strip in a running game and checks what the strip, the reward
 * box, the star balance and the board hold afterwards. A typical scene writes a saved game with
 * chosen orders, launches, opens the board, hands in an order by its person's name and waits for
 * the strip to settle. Checks made before that wait see the moment when the state is already
 * booked but items are still flying; checks after it see the strip at rest. The scenes share the
 * fixture's `game`, and a scene that relaunches opens the board again before going on.
 */
#include "game/support/orders.h"

#include "engine/core/random.h"
#include "engine/ui/controls/button.h"
#include "game/castle/builders/builder_object.h"
#include "game/castle/builders/drag_object.h"
#include "game/castle/builders/drag_target.h"
#include "game/castle/locations/locations_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/box/box_item.h"
#include "game/orders/strip/build_controller.h"
#include "game/orders/strip/build_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/orders/views/sub_task_item.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/shell/text/text_manager.h"
#include "game/support/board.h"
#include "game/support/game_test.h"

namespace game::orders {
namespace {

using shell::ScreensController;
using support::Board;
using support::HandIn;
using support::ItemNamed;
using support::OrderOf;
using support::PersonsOnStrip;
using support::SettleOrders;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kTool1 = "01_tools_01";
const std::string kTool2 = "02_tools_01";
const std::string kTool3 = "03_tools_01";
const std::string kFruit = "03_fruit_01";
const std::string kToolbox = "04_toolbox";
const std::string kBasket = "04_basket";

class OrdersPlay : public support::GameTest {
 protected:
  // The save and the orders are written before `Launch`, because the game takes them up while
  // starting. Scenes that need to alter the saved text in between call the two Prepare functions
  // themselves.
  Board Play(const support::SavedGame& saved, const std::vector<support::Order>& orders) {
    support::Prepare(game, saved);
    support::PrepareOrders(game, orders);
    game.Launch();
    return OpenBoard();
  }

  // Needed again after every launch within a scene, since a `Board` obtained earlier belongs to
  // the run that has ended. Settling here lets the orders finish arriving before the first check.
  Board OpenBoard() {
    const Board board = Board::Open(game);
    SettleOrders(game);
    return board;
  }

  static void GoTo(int screen) { App().MainScene()->ScreensController->ChangeScreenById(screen, true, true); }
  static TasksController& Tasks() { return *Strip().TasksController(); }
  static BoxController& Box() { return *Strip().BoxController(); }

  // Gives the orders as text, so that two lists can be compared across a relaunch, where the task
  // objects themselves are replaced.
  static std::vector<std::string> OpenOrders() {
    std::vector<std::string> texts;
    for (const auto& task : Tasks().GetTaskData(true, true)) texts.push_back(task->Serialize());
    return texts;
  }

  // The box button must exist already, as it is dereferenced without a check. The second of
  // waiting gives the item time to leave the box.
  void TapBox() {
    game.Tap(Ref(Box().BoxItem()->ContainersDummy()));
    game.Wait(1);
  }
};

TEST_F(OrdersPlay, NewPlayerMakesAGeneratorAndHandsInTheFirstOrder) {
  Start();
  const Board board = OpenBoard();
  ASSERT_THAT(PersonsOnStrip(), ElementsAre("caretaker"));
  EXPECT_FALSE(OrderOf("caretaker")->AvailableToComplete());

  // Each merge leaves its result in the target cell, which is the source of the next: (2,4) into
  // (3,4), that into (4,4), and that into (3,5), where the toolbox ends up.
  const std::pair<Board::Coordinates, Board::Coordinates> merges[] = {
      {{2, 4}, {3, 4}}, {{3, 4}, {4, 4}}, {{4, 4}, {3, 5}}};
  for (const auto& [from, to] : merges) {
    board.Drag(from, to);
    board.Settle();
  }
  ASSERT_EQ(board.NameAt({3, 5}), kToolbox);

  // Returns an empty reference when every such tool on the board is still not free, which keeps
  // the tapping loop below going.
  const auto findFreeTool = [&] {
    for (const auto& item : board->GetItems(ItemNamed(kTool1))) {
      if (item->IsFree()) return item;
    }
    return Ref<board::Item>();
  };
  // Taps the new generator until it has yielded a free tool, but at most five times, so that the
  // test ends even if none appears.
  for (int taps = 0; taps < 5 && !findFreeTool(); ++taps) {
    board.Tap({3, 5});
    board.Settle();
  }
  game.Drag(findFreeTool(), board.PositionOf({2, 5}));
  SettleOrders(game);

  const Ref<TaskItem> view = OrderOf("caretaker");
  const int stars = view->TaskData()->GetCountStar();
  // This reference does not keep the item alive: it turns false when the item is destroyed, which
  // is how the test sees the delivery end.
  const Ref<board::Item> delivered = view->GetSubTaskItems().at(0)->ItemFromField();
  ASSERT_TRUE(delivered);
  EXPECT_TRUE(delivered->IsCompleteState());
  int labelUpdates = 0;
  // Counts how often the listeners hear of new stars, separately from the balance itself, because
  // the two change at different moments.
  Player().OnChangeStarCount.Add({&game, [&](bool) { ++labelUpdates; }});

  HandIn(game, "caretaker");
  // The stars are in the balance at once, while the item is still on its way. An interruption
  // during the flight therefore cannot cost the player the reward, and only the notice is delayed.
  EXPECT_EQ(Player().GetCountStar(), stars);
  EXPECT_TRUE(delivered->IsMove());
  EXPECT_EQ(labelUpdates, 0) << "the label waits for the flying star";
  SettleOrders(game);
  EXPECT_EQ(labelUpdates, 1);
  EXPECT_FALSE(delivered);
  EXPECT_EQ(game.Platform().analytics.Events("complete_special_task_special_task_1").size(), 1u);

  // The same person asks again, without having left.
  EXPECT_EQ(Tasks().GetSpecialTaskItemByName("special_task_2"), view);
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(board.Faults(), "");

  // Both snapshots are taken before the relaunch and compared after it: the orders by their text,
  // the board by its number of items.
  const auto orders = OpenOrders();
  const size_t countItems = board->GetAllItems().size();
  game.Relaunch();
  const Board reloaded = OpenBoard();
  EXPECT_EQ(OpenOrders(), orders);
  EXPECT_EQ(reloaded->GetAllItems().size(), countItems);
  EXPECT_EQ(Player().GetCountStar(), stars);
  EXPECT_EQ(Player().GetCountCompleteTasks(), 1);
}

// Nothing is waited for between the start and the kill, so the order has to be there on the
// strength of what was saved by then.
TEST_F(OrdersPlay, ScriptedOrderMadeAtStartUpSurvivesACrash) {
  Start();
  game.Kill();
  game.Launch();
  EXPECT_TRUE(Tasks().CheckHaveSpecialTaskByName("special_task_1"));
}

TEST_F(OrdersPlay, CompletableOrderSortsToTheFrontAndComesIntoSight) {
  const Board board = Play({.level = 103, .board = {{{kTool1, 0, 0}, {kTool1, 1, 0}, {kFruit, 3, 3}}}},
                           {{"prince", {"05_tools_01"}},
                            {"general", {"06_tools_01"}},
                            {"groom", {kFruit, "07_tools_01"}},
                            {"puppy", {"05_fruit_01"}},
                            {"princess", {kTool2}}});
  // Groom comes first because one of his two items, the fruit, lies on the board. The others have
  // nothing yet and keep the sequence in which they were given.
  EXPECT_THAT(PersonsOnStrip(), ElementsAre("groom", "prince", "general", "puppy", "princess"));

  // The first swipe pulls the strip towards its start, where it is already, and must not turn into
  // a change of screen. The second scrolls groom out of sight, so that the sort below begins from
  // a scrolled strip.
  const float y = OrderOf("groom")->Node().WorldPosition().y;
  game.Drag({-450, y}, {450, y});
  game.Wait(2);
  ASSERT_EQ(App().MainScene()->ScreensController->CurrentScreen(), ScreensController::kBoardScreen);
  game.Drag({450, y}, {-450, y});
  game.Wait(2);
  ASSERT_FALSE(Strip().CheckItemVisible(OrderOf("groom")->SortingItem()));

  // Two first tools merge into the second one, which is all that princess asks for, so she moves
  // from the last place to the first.
  board.Drag({0, 0}, {1, 0});
  SettleOrders(game);
  EXPECT_THAT(PersonsOnStrip(), ElementsAre("princess", "groom", "prince", "general", "puppy"));
  // Sorting and leaving hold the scroll for a while. Finding it enabled after each shows that
  // every hold was released.
  EXPECT_TRUE(Strip().IsScrollEnabled());
  HandIn(game, "princess");
  SettleOrders(game);
  EXPECT_THAT(PersonsOnStrip(), ElementsAre("groom", "prince", "general", "puppy"));
  EXPECT_TRUE(Strip().IsScrollEnabled());
}

TEST_F(OrdersPlay, OneItemServesSeveralOrdersButOnlyOneRequestOfEach) {
  Play({.level = 103, .board = {{{kTool2, 0, 0}, {kTool2, 1, 0, true}}}},
       {{"prince", {kTool2}}, {"general", {kTool2}}, {"groom", {kTool2, kTool2}}});
  EXPECT_TRUE(OrderOf("general")->AvailableToComplete());
  // Groom wants two of the same tool and one usable item covers one request, so 1 / 2 = 0.5. The
  // item placed with the extra `true` adds nothing.
  EXPECT_EQ(OrderOf("groom")->TaskData()->GetProgressComplete(), 0.5f);

  // Delivering takes the shared item away, and the other two orders must know it immediately:
  // there is no settling before these checks.
  HandIn(game, "prince");
  EXPECT_FALSE(OrderOf("general")->AvailableToComplete());
  EXPECT_EQ(OrderOf("groom")->TaskData()->GetProgressComplete(), 0);
}

TEST_F(OrdersPlay, TwoOrdersCanBeHandedInAtOnce) {
  Play({.level = 103, .board = {{{kTool2, 0, 0}, {kTool3, 1, 0}, {kToolbox, 3, 3}, {kBasket, 4, 3}}}},
       {{"prince", {kTool2}, {kTool1}}, {"general", {kTool3}, {kFruit}}});
  HandIn(game, "prince");
  // The second order is handed in while the first is still being completed, so neither may
  // overwrite the stars, the reward or the slot of the other.
  HandIn(game, "general");
  SettleOrders(game);

  // The saved game sets no stars, so the balance is exactly the sum of what the two delivered
  // items are worth.
  EXPECT_EQ(Player().GetCountStar(), ItemNamed(kTool2)->GetCountStar() + ItemNamed(kTool3)->GetCountStar());
  EXPECT_TRUE(Box().CheckContainsItemSettings(ItemNamed(kTool1)));
  EXPECT_TRUE(Box().CheckContainsItemSettings(ItemNamed(kFruit)));
  EXPECT_GT(Tasks().GetCountActiveTasks(), 0);
  for (const auto& view : Tasks().GetTaskItems(false, false)) EXPECT_TRUE(view->IsShown());
}

// `Leave` changes the screen while the game goes on running, `Quit` closes it in the orderly way,
// and `Crash` kills it without that chance to save.
enum class Interruption { Leave, Quit, Crash };

class InterruptedOrder : public OrdersPlay, public testing::WithParamInterface<std::tuple<Interruption, double>> {};

// An order is cut off a given number of seconds after being handed in. Whatever the way and the
// moment, the stars must be paid, the item gone, and the reward present exactly once.
TEST_P(InterruptedOrder, LosesNothing) {
  const auto [interruption, seconds] = GetParam();
  Play({.level = 103, .board = {{{kTool3, 0, 0}, {kToolbox, 3, 3}}}}, {{"prince", {kTool3}, {kFruit}}});
  HandIn(game, "prince");
  game.Wait(seconds);

  // Swipes to another screen and waits until the strip is really inactive, since returning earlier
  // would not interrupt the completion at all.
  if (interruption == Interruption::Leave) {
    game.Drag({-400, 1020}, {500, 1020});
    game.WaitUntil([] { return !Strip().Node().IsActiveInHierarchy(); });
    game.Wait(1);
    GoTo(ScreensController::kBoardScreen);
    game.Wait(1);
  } else {
    interruption == Interruption::Quit ? game.Quit() : game.Kill();
    game.Launch();
  }
  const Board board = OpenBoard();

  EXPECT_EQ(Player().GetCountStar(), ItemNamed(kTool3)->GetCountStar());
  EXPECT_EQ(board.Count(kTool3), 0);
  ASSERT_GT(Tasks().GetCountActiveTasks(), 0);
  for (const auto& view : Tasks().GetTaskItems(false, false)) EXPECT_TRUE(view->IsShown());
  // The tap has to bring out one fruit and leave the box empty: no fruit would mean a lost reward,
  // and a box with something left a doubled one.
  TapBox();
  EXPECT_EQ(board.Count(kFruit), 1);
  EXPECT_FALSE(Box().IsHaveItems());
}

// Three interruptions at two moments make six cases. 0.05 seconds is just after the hand-in, and
// 1.1 seconds is well into what follows it.
INSTANTIATE_TEST_SUITE_P(OrdersPlay, InterruptedOrder,
                         testing::Combine(testing::Values(Interruption::Leave, Interruption::Quit, Interruption::Crash),
                                          testing::Values(0.05, 1.1)));

TEST_F(OrdersPlay, ItemRewardLandsInTheBoxAndComesOutOnATap) {
  const Board board = Play({.level = 103, .board = {{{kTool2, 0, 0}}}}, {{"prince", {kTool2}, {kBasket}}});
  EXPECT_FALSE(Box().BoxItem());
  HandIn(game, "prince");
  // The reward is booked in the box at once, yet the box does not count as having items until the
  // flight has landed. The two answers differ on purpose during that time.
  EXPECT_EQ(Box().GetCountItems(ItemNamed(kBasket)), 1);
  EXPECT_FALSE(Box().IsHaveItems());

  // Somebody else's grant, with no item in it, must not take the button from under the flight.
  game.WaitUntil([] { return static_cast<bool>(Box().BoxItem()); });
  Box().UpdateBoxItem(true);
  SettleOrders(game);
  EXPECT_EQ(game.TextOf("BoxItem"), "1");

  TapBox();
  board.Settle();
  EXPECT_EQ(board.Count(kBasket), 1);
  EXPECT_EQ(board.Faults(), "");
  EXPECT_FALSE(game.Find<BoxItem>());
}

TEST_F(OrdersPlay, BoxGivesGeneratorsFirstAndKeepsWhatFindsNoRoom) {
  const Board board = Play({.level = 103, .board = {{}}}, {{"prince", {"07_tools_01"}}});
  // Added as first tool, basket, second tool, third tool. The basket is a generator and comes out
  // first; the rest follow from the latest to the earliest, so the third tool, the second, and the
  // first last.
  for (const std::string& item : {kTool1, kBasket, kTool2, kTool3}) Box().AddItemData(ItemNamed(item));
  Box().UpdateBoxItem(true);
  game.Wait(1);
  for (const std::string& item : {kBasket, kTool3, kTool2}) {
    TapBox();
    EXPECT_EQ(board.Count(item), 1) << item;
  }

  // With each cell taken, the remaining first tool finds no room. It must stay the current item of
  // the box, and the board shows a bubble instead.
  board.Fill(kFruit);
  TapBox();
  EXPECT_EQ(Box().GetNameCurrentItemInBox(), kTool1);
  EXPECT_TRUE(board->Bubble());
}

TEST_F(OrdersPlay, BoxPulsesWithMoreThanTenItems) {
  // Eleven items are one more than the box holds quietly. One tap leaves ten, which must stop the
  // pulse and also put the button back to its normal scale, at whatever point of the pulse it was.
  Play({.level = 103, .board = {{}}, .box = std::vector(11, kTool1)}, {{"prince", {"07_tools_01"}}});
  EXPECT_TRUE(Box().BoxItem()->IsPulsing());
  TapBox();
  EXPECT_FALSE(Box().BoxItem()->IsPulsing());
  EXPECT_EQ(Box().BoxItem()->Node().LocalScale(), kOne);
}

TEST_F(OrdersPlay, OrdersStopAtTheStarCapAndReturnAfterABuild) {
  // The balance starts at 84, and the stars for this one order bring it to the cap. From then on
  // no order is given until some stars have been spent.
  Play({.level = 102, .stars = 84, .board = {{{kTool2, 0, 0}, {kToolbox, 3, 3}}}}, {{"prince", {kTool2}}});
  const Ref<BuildItem> prompt = Strip().BuildController()->BuildItem();
  ASSERT_TRUE(prompt);
  EXPECT_FALSE(prompt->IsPulsing());

  HandIn(game, "prince");
  SettleOrders(game);
  EXPECT_THAT(PersonsOnStrip(), IsEmpty());
  EXPECT_TRUE(prompt->IsPulsing());
  EXPECT_TRUE(game.ShowsText(shell::GetText(40)));

  game.Tap(prompt->Button());
  // The castle opens its builder objects some time after the tap, so the test waits for them to
  // appear and then two seconds more before dragging.
  game.WaitUntil([] { return Locations().CheckHaveOpenedBuilderObjects(); });
  game.Wait(2);
  for (const auto& builder : game.FindAll<castle::BuilderObject>()) {
    if (builder->IsOpen()) game.Drag(builder->DragObject(), builder->DragTarget());
  }
  // The build is paid for when the balance falls below 85. Only then can the prompt be expected to
  // calm down.
  game.WaitUntil([] { return Player().GetCountStar() < 85; });
  game.Wait(4);
  // After the build the prompt may be gone or may remain; what counts is that it neither pulses
  // nor shows its message.
  EXPECT_FALSE(prompt && (prompt->IsPulsing() || prompt->MessagePanelShowNow()));

  OpenBoard();
  EXPECT_GT(Tasks().GetCountActiveTasks(), 0);
}

// Completions, sorts, flights into the box and changes of screen overlap in every way; the strip must always recover.
TEST_F(OrdersPlay, StripComesToRestAfterHastyPlay) {
  const Board board = Play({.level = 105, .board = {{{kToolbox, 3, 3}, {kBasket, 4, 3}}}}, {});
  // The fixed seed makes the same play happen on each run, so a failure can be repeated.
  RandomSource random(7);
  for (int round = 0; round < 8; ++round) {
    for (int step = 0; step < 12; ++step) {
      // Puts an item that some order still lacks straight onto the board. As this goes past the
      // player's usual moves, the orders are then told to recount and sort themselves.
      const auto missing = Tasks().GetAllNotCompleteSubTaskItemSettings();
      if (!missing.empty() && board->IsHaveEmptyCells()) {
        board->CreateItem(missing.at(random.Range(0, static_cast<int>(missing.size()))), false);
        Tasks().UpdateCompletedAndSortingTaskItems(true);
      }
      game.Wait(random.Range(0.f, 0.8f));
      // Calls the completion directly on about half of the shown orders, so several can start in
      // the same frame and while earlier ones are still flying.
      for (const auto& view : Tasks().GetTaskItems(true, true)) {
        if (view->IsShown() && random.Range(0, 2) == 0) view->CompleteTask();
      }
      Player().SetCountStar(0, false);  // Clear of the cap.
      // Round 0 leaves at step 0 and returns at step 2; round 7 leaves at step 7 and returns at
      // step 9. Each round thus interrupts at another point and still ends on the board.
      if (step == round) GoTo(ScreensController::kCastleScreen);
      if (step == round + 2) GoTo(ScreensController::kBoardScreen);
    }
    SettleOrders(game);

    // At rest, no hold on the scroll and no completion may be left over, and each view must lie at
    // the origin of its slot, at full scale and with the slot as wide as itself.
    ASSERT_TRUE(Strip().IsScrollEnabled());
    ASSERT_FALSE(Tasks().IsPlayNowTaskComplete());
    ASSERT_GT(Tasks().GetCountActiveTasks(), 0);
    for (const auto& view : Tasks().GetTaskItems(false, false)) {
      ASSERT_EQ(view->Node().LocalPosition(), kZero);
      ASSERT_EQ(view->GetSubTaskItems().at(0)->Node().WorldScale(), kOne);
      ASSERT_EQ(view->SortingItem()->Node().Size().x, view->Node().Size().x);
    }
    for (const auto& settings : Box().GetAllItemsSettings()) ASSERT_TRUE(Box().CheckContainsItemSettings(settings));
  }
  // Guards the test itself: out of 96 steps more than 20 completions must come, or the checks
  // above would have passed on a strip where little happened.
  EXPECT_GT(Player().GetCountCompleteTasks(), 20);
  EXPECT_EQ(board.Faults(), "");
}

// Of four saved orders only prince's can be shown. The others have an unknown person, an item the
// game does not know, and the academy type. Three are dropped but two errors are expected, so one
// goes without an error.
TEST_F(OrdersPlay, SavedOrdersThatCannotBeShownAreDropped) {
  support::Prepare(game, {.level = 103, .board = {{}}});
  support::PrepareOrders(game, {{"nobody", {kTool1}},
                                {"general", {"07_tools_01"}},
                                {.person = "groom", .items = {kTool2}, .type = TypeTask::Academy},
                                {"prince", {kTool3}}});
  std::string saved = game.SavedText("main_game_field");
  // Turns "07_tools_01" into "77_tools_01" wherever it stands. The new text no longer matches the
  // search, so the loop ends.
  for (size_t at; (at = saved.find("07_tools_01")) != std::string::npos;) saved.replace(at, 2, "77");
  game.SetSaved("main_game_field", saved);

  game.Launch();
  EXPECT_EQ(game.TakeErrors().size(), 2u);
  EXPECT_THAT(PersonsOnStrip(), ElementsAre("prince"));
}

TEST_F(OrdersPlay, ActivityOrderGoesFirstAndLeavesUnpaidWhenForced) {
  const Board board = Play({.level = 103, .board = {{{kTool2, 0, 0}}}}, {{"prince", {kTool2}}});
  const support::Order contest{"groom", {kTool2, kFruit}, {kBasket}, false, TypeTask::JumpingContest};
  Tasks().CreateTaskItem(support::TaskOf(contest), true, true, true);
  Tasks().UpdateCompletedAndSortingTaskItems(true);
  SettleOrders(game);
  // The contest order leads although only one of its two items is there, while prince's is
  // complete: its type outweighs readiness.
  EXPECT_THAT(PersonsOnStrip(), ElementsAre("groom", "prince"));

  // Forcing closes the order without its fruit. It counts as completed, but no stars are paid, no
  // reward reaches the box and the tool stays on the board.
  Tasks().ForceCompleteTaskItemByType({TypeTask::JumpingContest});
  SettleOrders(game);
  EXPECT_THAT(PersonsOnStrip(), ElementsAre("prince"));
  EXPECT_EQ(Player().GetCountStar(), 0);
  EXPECT_EQ(Player().GetCountCompleteTasks(), 1);
  EXPECT_EQ(board.Count(kTool2), 1);
  EXPECT_THAT(Box().GetAllItemsSettings(), IsEmpty());
}

TEST_F(OrdersPlay, ReusedViewDropsTheWidgetsOfItsFormerKind) {
  Play({.level = 103, .board = {{}}}, {{"prince", {kTool2}}});
  const Ref<TaskItem> view = OrderOf("prince");
  // The same view is given a contest task and then an ordinary one; a widget added for the first
  // must not outlive it.
  view->Reinitialize(support::TaskOf({.person = "prince", .items = {kTool3}, .type = TypeTask::JumpingContest}));
  EXPECT_TRUE(view->CheckContainsWidgetByName("JumpingContestTournament"));
  view->Reinitialize(support::TaskOf({"prince", {kTool2}}));
  EXPECT_FALSE(view->CheckContainsWidgetByName("JumpingContestTournament"));
}

TEST_F(OrdersPlay, StripKeepsSlotsInTheOrderOfTheirTypesAndCountsFreezes) {
  Play({.level = 103, .board = {{}}}, {{"prince", {kTool2}}});
  std::vector<Ref<SortingItem>> slots;
  for (const auto type : {SlotType::kTask, SlotType::kAcademy, SlotType::kBox, SlotType::kAcademy}) {
    slots.push_back(Strip().GetSortingItem(type));
  }
  // The places are read only after all four slots exist, because a later slot can push earlier
  // ones along. The box stands at 0, the academy slots at 1 and 2, and the new task slot at 4,
  // behind them.
  std::vector<int> places;
  for (const auto& slot : slots) places.push_back(slot->Node().SiblingIndex());
  EXPECT_THAT(places, ElementsAre(4, 1, 0, 2));
  EXPECT_EQ(Strip().GetLastSortingItemByType(SlotType::kAcademy), slots[1]);

  // Freezes are counted, not switched: two on and one off leave one, so the scroll stays disabled
  // until the second release.
  for (const bool freeze : {true, true, false}) Strip().FreezeScroll(freeze);
  EXPECT_FALSE(Strip().IsScrollEnabled());
  Strip().FreezeScroll(false);
  EXPECT_TRUE(Strip().IsScrollEnabled());
}

}  // namespace
}  // namespace game::orders
