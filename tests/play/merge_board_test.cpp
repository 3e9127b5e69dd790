/*
 * Plays the merge board with taps and drags and checks where each item ends up: on a cell, in the
 * box or gone. The fixture launches the game with a given list of items, opens the board and notes
 * the name of each item that is sent to the box. Most tests act, let the board settle and then ask
 * for names, counts and faults, where an empty text means that none were found. Cells run from 0
 * to 6 across and from 0 to 8 along the other axis, 63 in all.
 */
#include "engine/animation/particle_system.h"
#include "engine/core/random.h"
#include "engine/ui/canvas_group.h"
#include "game/board/cell.h"
#include "game/board/generators/factory.h"
#include "game/board/items/chip.h"
#include "game/board/settings/chip_settings.h"
#include "game/board/settings/cover_settings.h"
#include "game/board/surroundings.h"
#include "game/merge/merge_controller.h"
#include "game/merge/search_data.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/support/board.h"
#include "game/support/game_test.h"
#include "game/support/test_catalogue.h"
#include "game/ui/bubbles/bubble.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/items/item_fly_fx.h"

namespace game::board {
namespace {

using support::Board;
using support::ItemNamed;
using testing::ElementsAre;

const std::string kTool1 = "01_tools_01";
const std::string kTool2 = "02_tools_01";
const std::string kTool3 = "03_tools_01";
// The end of its chain: two of these swap places instead of merging, which also makes it a good
// filler for a full board.
const std::string kTopTool = "09_tools_01";
const std::string kFruit = "01_fruit_01";

// It is an Object itself so that it can be named as the owner of the listeners it adds.
class MergeBoard : public support::GameTest, public Object {
 protected:
  // The listener is added once the board is open, so boxed holds only what is sent away from then
  // on.
  Board Start(const std::vector<support::PlacedItem>& items) {
    GameTest::Start({.level = 105, .board = items});
    const Board board = Board::Open(game);
    board->OnAddItemInBox.Add({this, [this](Ref<Item> item) { boxed.push_back(item->GetName()); }});
    return board;
  }

  // The number of times the sound was played so far, so a test that expects one more has to take
  // the count beforehand.
  int Heard(const std::string& cue) { return game.Platform().audio.Count("sounds/" + cue); }

  std::vector<std::string> boxed;
};

TEST_F(MergeBoard, DraggingMovesSwapsAndMerges) {
  const Board board = Start({{kTool1, 0, 0}, {kTool1, 1, 0}, {kFruit, 6, 4}, {kTool2, 3, 3}});
  // The board lies on a carousel of screens, so a corner cell that keeps its position proves that
  // the drag did not swipe the screen.
  const Vec2 corner = board.PositionOf({0, 0});

  game.Press(corner);
  game.MoveTo(board.PositionOf({6, 0}), 0.2);
  EXPECT_EQ(board.PositionOf({0, 0}), corner) << "the carousel follows the drag";
  game.Release();
  EXPECT_EQ(board.NameAt({0, 0}), "");
  EXPECT_TRUE(board.ItemAt({6, 0})->GetSelect());
  EXPECT_EQ(board.PositionOf({0, 0}), corner) << "the carousel moved";

  // The tool and the fruit cannot merge, so they change places and the refusal is heard. The tool
  // now lies at (6,4), where the next drag picks it up.
  board.Drag({6, 0}, {6, 4});
  EXPECT_EQ(board.NameAt({6, 0}), kFruit);
  EXPECT_EQ(Heard("no_merge_available"), 1);
  board.Settle();

  board.Drag({6, 4}, {1, 0});
  EXPECT_EQ(board.NameAt({1, 0}), kTool2);
  board.Settle();
  board.Drag({1, 0}, {3, 3});
  EXPECT_EQ(board.NameAt({3, 3}), kTool3);
  EXPECT_EQ(Heard("merge_1"), 1);
  EXPECT_EQ(Heard("merge_2"), 1) << "merging the last result at once sounds a note higher";
  board.Settle();
  EXPECT_EQ(board.Faults(), "");

  game.Relaunch();
  const Board reloaded = Board::Open(game);
  EXPECT_EQ(reloaded.NameAt({3, 3}), kTool3);
  // Four items and two merges leave two: the third tool and the fruit.
  EXPECT_EQ(reloaded->GetAllItems().size(), 2u);
}

// A spawn flies 0.5 s to 1 s, by its length, and raises its dust just before it lands; a merge result pops up once its
// sources have shrunk away.
TEST_F(MergeBoard, FlightsAndPopsKeepTheirTimes) {
  const Board board = Start({{kTool1, 0, 0}, {kTool1, 1, 1}, {kTool1, 2, 2}});
  const struct {
    Coordinates cell;
    double flight;
  } spawns[] = {{{1, 0}, 0.5}, {{6, 8}, 1}};
  for (const auto& [cell, flight] : spawns) {
    SCOPED_TRACE(cell.Serialize());
    const int heard = Heard("falling_item");
    const Ref<Item> item =
        board->SpawnItem(board.ItemAt({0, 0}), ItemNamed(kFruit)->GetSerializeData(), board->GetCell(cell));
    // The time of the dust. A flight of 0.5 s gives 0.5 * 0.9 = 0.45 s and one of 1 s gives 1 s,
    // so the checks fall 0.05 s before and after that. The waits add up to the flight plus 0.05 s,
    // when the item can be touched.
    const double landing = flight * (0.8 + 0.2 * flight);
    game.Wait(landing - 0.05);
    EXPECT_EQ(Heard("falling_item"), heard);
    EXPECT_FALSE(item->GetEnableBlockRayCast()) << "it is still in the air";
    game.Wait(0.1);
    EXPECT_EQ(Heard("falling_item"), heard + 1);
    const Ref<SceneObject> dust = item->Node().FindDescendant("drop_object_pt(Clone)");
    ASSERT_TRUE(dust);
    EXPECT_EQ(dust->Get<ParticleSystem>()->Layer(), board->GameFieldLayerName());
    EXPECT_EQ(dust->Get<ParticleSystem>()->Order(), board->OverGameFieldSortingOrder() - 5);
    game.Wait(flight - landing);
    EXPECT_TRUE(item->GetEnableBlockRayCast());
    EXPECT_LT(Distance(item->GetGlobalPosition(), board.PositionOf(cell)), 1);
  }

  board.Drag({1, 1}, {2, 2});
  const Ref<SceneObject> root = board.ItemAt({2, 2})->Node().FindDescendant("Root");
  // At 0.15 s the result is still at the small scale it pops up from; by 0.45 s it has its full
  // size.
  game.Wait(0.15);
  EXPECT_FLOAT_EQ(root->LocalScale().x, 0.3f);
  game.Wait(0.3);
  EXPECT_FLOAT_EQ(root->LocalScale().x, 1);
}

TEST_F(MergeBoard, AMergeTellsItsListenersInOrderAndKeepsItsCellMeanwhile) {
  const Board board = Start({{kTool1, 0, 0}, {kTool1, 1, 0}});
  std::vector<std::string> heard;
  // The listener accepts any arguments, so one helper fits events of different signatures. It
  // keeps a reference to the list and a copy of the word.
  const auto note = [&](const char* what) { return Unowned([&heard, what](auto...) { heard.push_back(what); }); };
  board->OnForgetItem.Add(note("forget"));
  board->OnRemoveItem.Add(note("remove"));
  board->OnStartMerge.Add(note("start"));
  board->OnCreateItem.Add(note("create"));
  board->OnMerge.Add(note("merge"));
  board->OnEndDragItem.Add(note("end"));
  // When the merge starts, both sources have left the board and the result does not exist yet. The
  // reservation keeps the target cell from being given to something else.
  board->OnStartMerge.Add(Unowned([&](auto...) { EXPECT_TRUE(board->GetCell({1, 0})->GetReserved()); }));

  board.Drag({0, 0}, {1, 0});
  // Each source is forgotten and removed before the merge starts, which gives the two pairs at the
  // front. The end of the drag comes last.
  EXPECT_THAT(heard, ElementsAre("forget", "remove", "forget", "remove", "start", "create", "merge", "end"));
  // The listeners refer to a local list, so the game is ended while that list still exists.
  game.Quit();
}

TEST_F(MergeBoard, TwoTopItemsSwapAndSaySo) {
  const Board board = Start({{kTopTool, 0, 0}, {kTopTool, 1, 0}});
  const Ref<Item> dragged = board.ItemAt({0, 0});
  board.Drag({0, 0}, {1, 0});
  EXPECT_EQ(board.ItemAt({1, 0}), dragged);
  EXPECT_EQ(Heard("max_level_items"), 1);
  ASSERT_TRUE(board->Bubble());
  EXPECT_FALSE(board->CreateBoardFull(board->GetOverGameFieldLayer(), kZero)) << "one bubble at a time";
  game.Wait(2.2);
  EXPECT_FALSE(board->Bubble());
}

TEST_F(MergeBoard, AMergeFreesAWebAndOpensOnlyTheBoxesBesideIt) {
  // After the place come two flags: the first puts the item under a web, the second into a closed
  // box.
  const Board board = Start({{kTool1, 0, 0},
                             {kTool1, 3, 3, true},
                             {kTool1, 3, 4, true, true},
                             {kFruit, 4, 4, true, true},
                             {"01_box_01", 2, 3, true}});
  board.Drag({0, 0}, {3, 4});
  EXPECT_EQ(board.NameAt({0, 0}), kTool1) << "a box refuses the merge";
  board.Settle();

  board.Drag({0, 0}, {3, 3});
  board.Settle();
  EXPECT_EQ(board.NameAt({3, 3}), kTool2);
  EXPECT_TRUE(board.ItemAt({3, 3})->IsFree());
  // The merge at (3,3) opens its direct neighbours (3,4) and (2,3). The item at (4,4) touches it
  // only by a corner and stays boxed. An opened item keeps its web, as does what came out of the
  // box at (2,3).
  EXPECT_FALSE(board.ItemAt({3, 4})->GetInBox());
  EXPECT_TRUE(board.ItemAt({3, 4})->GetLockWeb());
  EXPECT_TRUE(board.ItemAt({4, 4})->GetInBox());
  EXPECT_EQ(board.NameAt({2, 3}), "01_energy_01");
  EXPECT_TRUE(board.ItemAt({2, 3})->GetLockWeb());
  EXPECT_EQ(board.Faults(), "");
}

TEST_F(MergeBoard, ALockerOpensWithItsLocationAndFreesAllItsCells) {
  const Board board = Start({{"locker_02", 4, 7}, {kTool1, 0, 0}});
  // The locker was placed at (4,7) but answers at (5,6) too, since it covers several cells.
  board.Tap({5, 6});
  EXPECT_EQ(Heard("click_on_locker"), 1);
  EXPECT_TRUE(board->Bubble());
  board.Drag({0, 0}, {5, 6});
  EXPECT_EQ(board.NameAt({0, 0}), kTool1);

  // Cuts the contents down to the first item, so that the locker's other cells must come out
  // empty. The change is made in the settings, before the locker opens.
  const Ref<LockerSettings> settings = ItemNamed("locker_02").As<LockerSettings>();
  const CellSettings topLeft = settings->GetItemSettings().front();
  settings->ClearItemSettings();
  settings->AddItemSettings(topLeft);
  Player().currentLocationId = 2;
  // The name is checked before each change of screen: the locker waits while the board is left and
  // opens only after the return to it.
  for (const int screen : {shell::ScreensController::kCastleScreen, shell::ScreensController::kBoardScreen}) {
    EXPECT_EQ(board.NameAt({4, 7}), "locker_02") << "it waits until the board is scrolled to";
    App().MainScene()->ScreensController->ChangeScreenById(screen, true, true);
    game.Wait(1);
  }
  game.Wait(2);
  EXPECT_EQ(board.NameAt({4, 7}), "03_windmill");
  // 63 cells less the windmill and the tool make 61, so no cell stays blocked by the locker.
  EXPECT_EQ(board->GetEmptyCells().size(), 61u);
  EXPECT_EQ(board.Faults(), "");
}

TEST_F(MergeBoard, ToolsActOnTheirTargetsAndDimTheRest) {
  const Board board = Start({{"01_scissors", 0, 0},
                             {"01_duplicator", 1, 0},
                             {"01_filler", 2, 0},
                             {kTool2, 0, 5},
                             {kFruit, 3, 5},
                             {"04_toolbox", 6, 5}});
  const auto alphaAt = [&](Coordinates cell) { return board.ItemAt(cell)->Node().Get<CanvasGroup>()->Alpha(); };
  game.Press(board.PositionOf({0, 0}));
  game.Wait(0.3);
  // While the scissors are held, an item they can cut stays bright and one they cannot is dimmed
  // to half.
  EXPECT_EQ(alphaAt({0, 5}), 1);
  EXPECT_EQ(alphaAt({3, 5}), 0.5f);
  game.MoveTo(board.PositionOf({0, 5}), 0.2);
  game.Release();
  board.Settle();
  EXPECT_EQ(alphaAt({3, 5}), 1);
  // One tool of level 2 is cut into three of level 1, not two.
  EXPECT_EQ(board.Count(kTool1), 3);

  board.Drag({1, 0}, {3, 5});
  EXPECT_EQ(board.Count(kFruit), 2);

  // The charge is read from the serialized record before and after, so the test needs no number
  // for it.
  const std::string uncharged = board.ItemAt({6, 5})->GetSerializeData()["fillerEnergy"];
  board.Drag({2, 0}, {6, 5});
  EXPECT_NE(board.ItemAt({6, 5})->GetSerializeData()["fillerEnergy"], uncharged);
  board.Settle();
  // Three cut tools, two fruits and the toolbox: each helper is used up by its own action.
  EXPECT_EQ(board->GetAllItems().size(), 6u);
  EXPECT_EQ(board.Faults(), "");
}

TEST_F(MergeBoard, MergedFactoriesFinishOneRecipeAndHalveTheOther) {
  const Board board = Start({{"04_anvil", 0, 0}, {"04_anvil", 2, 0}, {kFruit, 6, 6}});
  board.Drag({6, 6}, {2, 0});
  EXPECT_EQ(board.NameAt({6, 6}), kFruit) << "a wrong input goes home";
  EXPECT_TRUE(board->Bubble());

  // The second number is the time left. After the merge the recipe with 500 has given its output
  // and the one with 100 goes on with half its time, 50.
  board.ItemAt({0, 0}).As<Factory>()->SetActiveRecipes({{0, 500}});
  board.ItemAt({2, 0}).As<Factory>()->SetActiveRecipes({{0, 100}});
  board.Drag({0, 0}, {2, 0});
  const Ref<Factory> result = board.ItemAt({2, 0}).As<Factory>();
  EXPECT_EQ(result->GetName(), "05_anvil");
  EXPECT_TRUE(result->CheckHaveOutputItems());
  EXPECT_NEAR(result->GetRemainingTimeActiveRecipe(), 50, 1);
}

TEST_F(MergeBoard, WhatFindsNoCellGoesToTheBox) {
  const Board board = Start({{"01_scissors", 0, 0}, {kTool2, 3, 3}, {"01_duplicator", 1, 0}, {kFruit, 5, 5}});
  board.Fill(kTopTool);
  board.Settle();
  // The cut makes three tools but only the cells of the target and the scissors are free, so the
  // third goes to the box.
  board.Drag({0, 0}, {3, 3});
  EXPECT_EQ(board.Count(kTool1), 2);
  EXPECT_THAT(boxed, ElementsAre(kTool1));
  board.Settle();

  board.Drag({1, 0}, {5, 5});
  board.Settle();
  EXPECT_EQ(board.NameAt({1, 0}), kFruit) << "the copy takes the place that the duplicator leaves";
  EXPECT_THAT(boxed, ElementsAre(kTool1));
  EXPECT_EQ(board.Faults(), "");

  // Without a given cell the spawn looks for an empty one. There is none, so it returns nothing
  // and the full board is heard.
  EXPECT_FALSE(board->SpawnItem(board.ItemAt({6, 8}), ItemNamed(kFruit)->GetSerializeData()));
  EXPECT_EQ(Heard("board_full"), 1);

  game.Relaunch();
  EXPECT_EQ(Strip().BoxController()->GetCountItems(ItemNamed(kTool1)), 1) << "it is saved while it still flies";
}

TEST_F(MergeBoard, AToolThatGoesWhileHeldLeavesNothingDimmed) {
  const Board board = Start({{"01_scissors", 0, 0}, {kFruit, 3, 5}});
  const Ref<CanvasGroup> fruit = board.ItemAt({3, 5})->Node().Get<CanvasGroup>();
  game.Press(board.PositionOf({0, 0}));
  game.Wait(0.3);
  ASSERT_EQ(fruit->Alpha(), 0.5f);
  // The object is destroyed directly, without a release or a removal through the board, so the
  // dimming has to end by itself.
  Destroy(board.ItemAt({0, 0})->Node());
  game.Wait(0.3);
  EXPECT_EQ(fruit->Alpha(), 1);
}

TEST_F(MergeBoard, AMergeBringsItsExtraItemsEvenIfTheResultIsSnatchedUp) {
  const std::string source = "05_summer_harvest_main_01";
  const Board board = Start({{source, 0, 0}, {source, 1, 0}});
  board.Drag({0, 0}, {1, 0});
  // The new item is dragged off within 0.05 s, before its extra item has appeared. The extra must
  // still come, and only once.
  game.Drag(board.PositionOf({1, 0}), board.PositionOf({5, 5}), 0.05);
  board.Settle();
  ASSERT_EQ(board.NameAt({5, 5}), "06_summer_harvest_main_01");
  EXPECT_EQ(board.Count("01_energy_01"), 1);
  board.Settle();
  EXPECT_EQ(board.Faults(), "");
}

TEST_F(MergeBoard, EachCurrencyFliesToItsOwnCounter) {
  const Board board = Start({{"03_crystal_01", 0, 0}, {"03_energy_01", 1, 0}, {"03_star_01", 2, 0}});
  int column = 0;
  for (const auto& counter :
       {Surroundings::CrystalCounter(), Surroundings::EnergyCounter(), Surroundings::StarCounter()}) {
    SCOPED_TRACE(column);
    // The first tap selects and the second collects. The column goes up only in the second, so
    // both hit the same item.
    board.Tap({column, 0});
    board.Tap({column++, 0});
    ASSERT_TRUE(counter.anchor->IsActiveInHierarchy());
    const auto tokens = game.FindAll<ui::ItemFlyFx>();
    ASSERT_EQ(tokens.size(), 3u);
    game.WaitUntil([&] { return Distance(tokens[0]->Node().WorldPosition(), counter.anchor->WorldPosition()) < 30; },
                   3);
    // The next currency is collected only after these tokens have gone, or the count of three
    // would include leftovers.
    game.WaitUntil([&] { return game.FindAll<ui::ItemFlyFx>().empty(); }, 3);
  }
}

// Whoever hears of a collected currency leaving the board, such as the order hint, finds it counted already.
TEST_F(MergeBoard, CurrencyIsCountedBeforeTheBoardLetsItGo) {
  const Board board = Start({{"03_crystal_01", 0, 0}, {"03_energy_01", 1, 0}, {"03_star_01", 2, 0}});
  std::vector<int> heard;
  board->OnForgetItem.Add(
      {this, [&heard](Ref<ItemSettings>) {
         const profile::User& user = Player();
         // Each item that leaves adds three numbers, so three items give nine. Crystals after the
         // first item are at 0, energy after the second at 3 + 1 = 4 and stars after the third at
         // 6 + 2 = 8.
         heard.insert(heard.end(), {user.GetCountCrystals(), user.countEnergy, user.GetCountStar()});
       }});
  const std::vector<int> before{Player().GetCountCrystals(), Player().countEnergy, Player().GetCountStar()};
  for (const int column : {0, 1, 2}) {
    board.Tap({column, 0});
    board.Tap({column, 0});
  }
  ASSERT_EQ(heard.size(), 9u);
  EXPECT_GT(heard[0], before[0]);
  EXPECT_GT(heard[4], before[1]);
  EXPECT_GT(heard[8], before[2]);
}

TEST_F(MergeBoard, CurrencyIsCollectedByTheSecondTapInARow) {
  const Board board = Start({{"03_crystal_01", 0, 0}, {kTool1, 3, 3}});
  const int before = Player().GetCountCrystals();
  // Shared with the listener, so the counter lives as long as the listener does, even after this
  // test body has ended.
  const auto refreshes = std::make_shared<int>(0);
  Player().OnChangeCrystalsCount.Add(Unowned([refreshes](bool) { ++*refreshes; }));

  board.Tap({0, 0});
  // A tap on another item breaks the row, and so does a drag. The crystal has been tapped three
  // times by the comparison below, but never twice running in one place.
  board.Tap({3, 3});
  board.Tap({0, 0});
  board.Drag({0, 0}, {1, 1});
  board.Settle();
  board.Tap({1, 1});
  EXPECT_EQ(Player().GetCountCrystals(), before);

  board.Tap({1, 1});
  EXPECT_GT(Player().GetCountCrystals(), before);
  EXPECT_EQ(board.NameAt({1, 1}), "");
  EXPECT_EQ(*refreshes, 0) << "the counter waits for the icons";
  game.Wait(3);
  // The counter is refreshed once for the whole collection, not once per icon.
  EXPECT_EQ(*refreshes, 1);
  game.Wait(2);
  EXPECT_EQ(*refreshes, 1);
}

TEST_F(MergeBoard, ATransitionChipTurnsOnlyAfterItsCoolDown) {
  const Board board = Start({});
  const Ref<Chip> chip = board.Put({"05_buffet_02", 2, 2}).As<Chip>();
  const Ref<ItemSettings> next = chip->ChipSettings()->GetItemToTransition();
  board.Settle();
  // Two taps would turn the chip, but it is still frozen after being put down, so the same object
  // must remain.
  board.Tap({2, 2});
  board.Tap({2, 2});
  ASSERT_EQ(board.ItemAt({2, 2}), chip);

  game.WaitUntil([&] { return !chip->IsFreeze(); }, 5);
  board.Tap({2, 2});
  board.Tap({2, 2});
  EXPECT_EQ(board.ItemAt({2, 2})->ItemSettings(), next);
}

TEST_F(MergeBoard, AnIdleBoardHintsAtAPairUnlessHelpIsOff) {
  const Board board = Start({{kTopTool, 0, 0}, {"07_tools_01", 1, 4}, {"07_tools_01", 5, 4, true}});
  const auto nudge = [&](Coordinates cell) {
    return board.ItemAt(cell)->Node().FindDescendant("Icon")->LocalPosition().x;
  };
  Player().helpEnabled = false;
  // Watches for 24 * 0.25 = 6 s, as long as the wait that must bring the hint below.
  for (int i = 0; i < 24; ++i) {
    game.Wait(0.25);
    ASSERT_EQ(nudge({1, 4}), 0);
  }
  Player().helpEnabled = true;
  // The pair leans together: the left item moves right and the right one left. An item under a web
  // can be half of a pair; the top tool has no partner and stays still.
  game.WaitUntil([&] { return nudge({1, 4}) > 20; }, 6);
  EXPECT_LT(nudge({5, 4}), -20);
  EXPECT_EQ(nudge({0, 0}), 0);
}

// Chips nudge their pictures, generators the whole of themselves.
TEST_F(MergeBoard, AGeneratorFromOutsideTakesOverTheHint) {
  // Without the preference, a generator pair would seldom be drawn among so many others.
  std::vector<support::PlacedItem> items{{"04_toolbox", 5, 5}};
  // Five pairs of chips, levels 1 to 5, compete with the generator for the hint.
  for (int row = 0; row < 5; ++row) {
    const std::string chip = "0" + std::to_string(row + 1) + "_tools_01";
    items.insert(items.end(), {{chip, 0, row}, {chip, 1, row}});
  }
  const Board board = Start(items);
  const auto nudge = [&](Coordinates cell, const char* part) {
    return board.ItemAt(cell)->Node().FindDescendant(part)->LocalPosition().x;
  };
  game.Wait(5.5);
  // The item is made in the holder of its cell but belongs to the board only after AddItem, which
  // is how one comes in from outside.
  const Ref<Item> generator =
      board->CreateItem(support::RecordOf({"04_toolbox", 0, 0}), board->GetCell({6, 8})->GetDummy(), false);
  board->AddItem(generator, board.PositionOf({6, 8}));
  board.Settle();
  // The hint must now show the two toolboxes leaning towards each other, and the chips must be at
  // rest.
  game.WaitUntil([&] { return nudge({5, 5}, "Root") > 5; }, 6);
  EXPECT_LT(nudge({6, 8}, "Root"), -5);
  EXPECT_EQ(nudge({0, 0}, "Icon"), 0);
}

TEST_F(MergeBoard, AnItemRemovedInMidDragDropsOnNothing) {
  const Board board = Start({{kTool1, 0, 0}, {kTool1, 3, 3}});
  game.Press(board.PositionOf({0, 0}));
  game.MoveTo(board.PositionOf({3, 3}), 0.2);
  // Removing the held item ends the drag at once, so the release over a matching tool must not
  // merge anything.
  board->RemoveItem(board.ItemAt({0, 0}), true);
  EXPECT_FALSE(board->IsDragNow());
  game.Release();
  board.Settle();
  EXPECT_EQ(board.NameAt({3, 3}), kTool1);
  EXPECT_EQ(board->GetAllItems().size(), 1u);
  EXPECT_EQ(board.Faults(), "");
}

TEST_F(MergeBoard, AnItemSwappedInMidFlightCanBeTouched) {
  const Board board = Start({{kTool1, 0, 0}});
  const Ref<Item> flying =
      board->SpawnItem(board.ItemAt({0, 0}), ItemNamed(kFruit)->GetSerializeData(), board->GetCell({6, 8}));
  // The cell belongs to the fruit from the moment of the spawn, so a drop there swaps with it in
  // mid-flight and sends it to (0,0).
  board.Drag({0, 0}, {6, 8});
  board.Settle();
  game.Wait(0.5);
  EXPECT_EQ(board.ItemAt({0, 0}), flying);
  EXPECT_EQ(board.Faults(), "");
}

TEST_F(MergeBoard, ABoxOnAFullBoardSendsItsOtherContentsToTheBox) {
  const Board board = Start({{"box_energy", 3, 3}});
  board.Fill(kTopTool);
  const ItemSettingsList contents = ItemNamed("box_energy").As<BoxSettings>()->GetContents();
  ASSERT_GT(contents.size(), 1u);
  // The place given is the one beside the box, as after a merge there; the box at (3,3) opens
  // because it is a neighbour.
  board->TryUnlockBoxOnItem({3, 4});
  // The first of the contents takes the box's own cell. The others find no room and are sent to
  // the box, which makes one fewer than the contents.
  EXPECT_EQ(board.ItemAt({3, 3})->ItemSettings(), contents.front());
  EXPECT_EQ(boxed.size(), contents.size() - 1);
}

TEST_F(MergeBoard, AnEmptyBoxLeavesItsCellFree) {
  support::Prepare(game, {.level = 105, .board = std::vector<support::PlacedItem>{{kTool1, 2, 4}, {kTool1, 3, 4}}});
  // The crate group is added between the blank launch and the Loader scene, so that it is known
  // when the game loads its items.
  game.LaunchBlank();
  support::AddGroup("crate",
                    {{"Box", "crate_01", R"("$template": {"extends": "Scene/Screens/Game/GameField/Kinds/Box"})"}});
  Scene::Current().Load("Loader");
  game.Wait(support::Harness::kStartUpSeconds);
  const Board board = Board::Open(game);
  board.Put({"crate/crate_01", 3, 3});
  // The merge at (3,4) opens the crate beside it. It has no contents, so its cell must become
  // empty instead of staying taken.
  board.Drag({2, 4}, {3, 4});
  board.Settle();
  EXPECT_EQ(board.NameAt({3, 3}), "");
  EXPECT_EQ(board.Faults(), "");
}

TEST_F(MergeBoard, PlacingAForgottenItemLeavesItsSuccessorAlone) {
  const Board board = Start({{kTool1, 0, 0}});
  const Ref<Item> forgotten = board.ItemAt({0, 0});
  // The item leaves its cell but still exists, so it can be placed again. Placing it must not
  // clear (0,0), which belongs to the fruit by then.
  board->ForgetItem(forgotten);
  board.Put({kFruit, 0, 0});
  board->AddItem(forgotten, board.PositionOf({4, 4}));
  board.Settle();
  EXPECT_EQ(board.NameAt({0, 0}), kFruit);
  EXPECT_EQ(board.NameAt({4, 4}), kTool1);
  EXPECT_EQ(board.Faults(), "");
}

TEST_F(MergeBoard, AnItemThatArrivesInTheCellLastPressedCanBeSelected) {
  const Board board = Start({});
  // This press falls on an empty cell. The item that arrives there later must still answer to its
  // first tap.
  board.Tap({2, 2});
  const Ref<Item> item = board.Put({kTool1, 2, 2});
  board.Tap({2, 2});
  EXPECT_TRUE(item->GetSelect());
}

TEST_F(MergeBoard, ADialogFreezesADragUntilItClosesAndTheFingerIsUp) {
  const Board board = Start({{kTool1, 0, 0}, {kTool1, 3, 3}});
  game.Press(board.PositionOf({0, 0}));
  game.MoveTo(board.PositionOf({2, 2}), 0.2);
  ASSERT_TRUE(board->IsDragNow());
  Dialogs().OpenDialog(ui::TypeDialog::Options);
  game.Wait(0.5);
  // Under the dialog the finger moves on to a matching tool and lifts. Neither may reach the item,
  // which hangs at (2,2) until the dialog has closed.
  game.MoveTo(board.PositionOf({3, 3}), 0.2);
  game.Release();
  game.Wait(0.3);
  EXPECT_TRUE(board->IsDragNow());
  EXPECT_LT(Distance(board.ItemAt({0, 0})->GetGlobalPosition(), board.PositionOf({2, 2})), 1) << "it stays put";

  game.Tap(game.WaitFor("Options/CloseButton"));
  game.WaitUntil([&] { return !Dialogs().IsAnyDialogOpen(); });
  board.Settle();
  EXPECT_FALSE(board->IsDragNow());
  EXPECT_EQ(board.NameAt({2, 2}), kTool1) << "it is dropped where it was held";
  EXPECT_EQ(board.NameAt({3, 3}), kTool1);
  EXPECT_EQ(board.Faults(), "");
}

TEST_F(MergeBoard, AForcedMergeMakesTheGivenItemWhenTheFlightEnds) {
  const Board board = Start({{kTool1, 0, 0}, {kFruit, 5, 5}});
  // A tool and a fruit cannot merge by the usual rules; the result is whatever item is passed in.
  // It appears only after the flight, so none is there yet on the next line.
  board->ForceMergeItem(0.1f, board.ItemAt({0, 0}), board.ItemAt({5, 5}), ItemNamed(kTool3));
  EXPECT_EQ(board.Count(kTool3), 0);
  board.Settle();
  EXPECT_EQ(board.NameAt({5, 5}), kTool3);
  EXPECT_EQ(board.NameAt({0, 0}), "");
  EXPECT_EQ(board.Faults(), "");
}

TEST_F(MergeBoard, AForcedMergeTakesEitherItemOutOfThePlayersHand) {
  const Board board = Start({});
  for (const int row : {0, 1}) {
    const Ref<Item> flying = board.Put({kFruit, 0, row});
    const Ref<Item> target = board.Put({kFruit, 1, row});
    board.Settle();
    // Row 0 presses (0,0), the flying item, and row 1 presses (1,1), the target, so both cases
    // pass through the same lines.
    game.Press(board.PositionOf({row, row}));
    game.MoveTo(board.PositionOf({5, 5}), 0.2);
    ASSERT_TRUE(board->IsDragNow());
    board->ForceMergeItem(0.5f, flying, target, ItemNamed(kTool3));
    game.Wait(0.1);
    // The finger comes up while the merge is still under way and must not drop an item that no
    // longer is in the hand.
    game.Release();
    board.Settle();
    EXPECT_EQ(board.NameAt({1, row}), kTool3);
    EXPECT_EQ(board.Faults(), "");
  }
  EXPECT_EQ(board->GetAllItems().size(), 2u);
}

TEST_F(MergeBoard, TheSearchNamesThePairToMergeOrElseTheGeneratorToTap) {
  const Board board = Start({{kTool1, 0, 0, true}, {kTool1, 1, 0}, {"04_toolbox", 6, 5}});
  const auto search = [&] {
    return board->SearchItem(ItemNamed(kTool3), {merge::SearchData::merge, merge::SearchData::spawn}).value();
  };
  // The free tool is named first and the one under the web second, which is the direction the
  // player has to drag. A merge of two first tools counts as a step towards the third.
  EXPECT_THAT(search().Items, ElementsAre(board.ItemAt({1, 0}), board.ItemAt({0, 0})));
  board.Drag({1, 0}, {0, 0});
  // One tool of level 2 is left with no partner, so the advice turns to the generator.
  EXPECT_EQ(search().ActionName, merge::SearchData::spawn);
}

TEST_F(MergeBoard, DamagedRecordsAreSkippedAndTheRestLoads) {
  const auto chip = [](const std::string& setting, const std::string& rest) {
    return R"({"typeItem":"Chip","itemName":"01_tools_01","groupName":"01_tools","settingName":")" + setting + '"' +
           rest + "}";
  };
  // In turn: no JSON, no names, an unknown setting, no coordinates, coordinates that are not
  // numbers, and column 7 where the last is 6. Only the final record is sound.
  const std::vector<std::string> records{"not a record",
                                         R"({"typeItem":"Chip","coordinates":"1_1"})",
                                         chip("unknown", R"(,"coordinates":"2_2")"),
                                         chip(kTool1, ""),
                                         chip(kTool1, R"(,"coordinates":"a_1")"),
                                         chip(kTool1, R"(,"coordinates":"7_0")"),
                                         chip(kTool1, R"(,"coordinates":"3_3")")};
  support::Prepare(game, {});
  game.PatchSaved("main_game_field",
                  R"({"wasGenerated": true, "gameField": )" + shell::ListExtensions::Serialize(records) + "}");
  game.Launch();
  // The damaged records are expected to be reported, so those errors are taken out here.
  game.TakeErrors();
  const Board board = Board::Open(game);
  EXPECT_EQ(board->GetAllItems().size(), 1u);
  board.Drag({3, 3}, {4, 4});
  game.Relaunch();
  EXPECT_EQ(Board::Open(game).NameAt({4, 4}), kTool1);
}

TEST_F(MergeBoard, QueriesTellFreeItemsFromHeldOnes) {
  const Board board = Start({{kTool1, 0, 0},
                             {kTool1, 1, 0, true},
                             {kTool2, 0, 1, true},
                             {kTool2, 1, 1, true},
                             {kTool3, 0, 2},
                             {kTool3, 1, 2, false, true},
                             {"locker_04", 5, 8}});
  // A free tool and one under a web make a pair. Two under webs do not, and neither does a free
  // one with one in a box.
  EXPECT_TRUE(board->IsHaveAvailableMergePair(ItemNamed(kTool1)));
  EXPECT_FALSE(board->IsHaveAvailableMergePair(ItemNamed(kTool2)));
  EXPECT_FALSE(board->IsHaveAvailableMergePair(ItemNamed(kTool3)));
  EXPECT_FALSE(board->IsHaveAvailableItem(ItemNamed(kTool2)));
  EXPECT_THAT(board->GetItemsAvailableForMerge(false, false),
              ElementsAre(Items{board.ItemAt({0, 0}), board.ItemAt({1, 0})}));
  // 63 cells less six items and the four cells of the locker make 53. With lockers let through,
  // only the locker's own cell is added, which gives 54.
  EXPECT_EQ(board->GetEmptyCells().size(), 53u);
  EXPECT_EQ(board->GetEmptyCells({TypeItem::Locker}).size(), 54u);
  // The locker's four cells are left out of the whole, 63 - 4 = 59, and only the two free items
  // count as filling it.
  EXPECT_FLOAT_EQ(board->GetBoardFullness(), 2.0f / 59);
  // (1,0), (0,1) and (1,1) are taken, and so is (0,2), which leaves (2,0) as the nearest.
  EXPECT_EQ(board->GetNearestEmptyCell(Coordinates{0, 0})->GetCoordinates(), Coordinates(2, 0));
  // Diagonal neighbours count here: a corner has three and a cell on the edge five.
  EXPECT_EQ(board->GetNeighboringCoordinates({0, 0}).size(), 3u);
  EXPECT_EQ(board->GetNeighboringCoordinates({6, 4}).size(), 5u);
}

// An item of level n is worth 2^(n-1) of level 1, so merges keep the sum and any loss or double shows.
TEST_F(MergeBoard, NothingIsLostOrStuckAfterRandomPlayInMidFlight) {
  const Board board = Start({{kTool1, 3, 3}, {"locker_04", 0, 4}});
  // A fixed seed repeats the same play in each run, so a failure can be reproduced.
  RandomSource random(7);
  const auto anyCell = [&] { return Coordinates{random.Range(1, 5), random.Range(1, 5)}; };
  int expected = 1;
  for (int turn = 0; turn < 300; ++turn) {
    const int action = random.Range(0, 5);
    if (action == 0) {
      const Ref<Item> parent = board->GetItems(std::vector{TypeItem::Chip}).back();
      const Ref<Cell> cell = board->GetNearestEmptyCell(anyCell());
      // A spawn may fail, for example when no cell is free, so the sum grows only when an item was
      // really made.
      if (board->SpawnItem(parent, ItemNamed(kTool1)->GetSerializeData(), cell, random.Range(0.0f, 0.4f))) ++expected;
    } else if (action == 1) {
      board.Tap(anyCell());
    } else {
      // The board is not given time to settle between turns, so drags and taps meet items that
      // still fly or merge.
      game.Drag(board.PositionOf(anyCell()), board.PositionOf(anyCell()), 0.05);
      // A swipe that began on nothing may have moved the carousel.
      if (!board->Node().IsActiveInHierarchy() || board.PositionOf({3, 0}).x != 0) Board::Open(game);
    }
  }
  board.Settle();
  int worth = 0;
  for (const Ref<Item>& chip : board->GetItems(std::vector{TypeItem::Chip}))
    worth += 1 << (merge::MergeController::Instance().GetMergeLevel(chip->ItemSettings()) - 1);
  EXPECT_EQ(worth, expected);
  // Without a merge there would be as many chips as the sum, plus the locker. Fewer items show
  // that the random play did merge.
  EXPECT_LT(std::ssize(board->GetAllItems()), expected) << "nothing was merged";
  EXPECT_EQ(board.Faults(), "");
}

}  // namespace
}  // namespace game::board
