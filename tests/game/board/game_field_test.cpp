/*
 * Plays on small boards made the way an event makes its own, and checks merging, dragging, saved
 * records and speech bubbles. Make in the fixture prepares the services, creates the board and
 * gives it its size. The tests then put items on cells, drag them or call the board directly, and
 * let it settle or wait before they look at the outcome.
 */
#include <gtest/gtest.h>

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "game/board/cell.h"
#include "game/board/views/item_cover.h"
#include "game/support/board.h"
#include "game/support/launch_services.h"
#include "game/ui/bubbles/bubble.h"

namespace game::board {
namespace {

// A board as an event makes it: inside a dialog's layers, and with covers of its own.
class SmallBoard : public GameField {
  // The three layers share one name, and their numbers rise from items at rest to moving items to
  // bubbles.
  void InitLayers() override {
    _restingLayer = {"OverDialogs", 100};
    _movingLayer = {"OverDialogs", 200};
    _bubbleLayer = {"OverDialogs", 300};
  }
};
// Lets the markup below create the class by its name.
REGISTER_CLASS(SmallBoard);

class GameFieldTest : public testing::Test {
 protected:
  // The order counts here. The services come first, the markup has to be added before it can be
  // instantiated, and the size has to be set before Init.
  support::Board Make(int width, int height) {
    support::LaunchServices(game);
    Assets::AddFile(
        "Test/SmallBoard.xml",
        R"(<Object name="SmallBoard" extends="Scene/Screens/Game/GameField/Board"><SmallBoard _typeField="Summer"/></Object>)");
    const support::Board board(game, Assets::Instantiate<GameField>("Test/SmallBoard"));
    board->ResizeBoard(width, height);
    board->Init();
    return board;
  }

  support::Harness game;
};

TEST_F(GameFieldTest, AResizedBoardIsCentredAndPlayable) {
  const support::Board board = Make(3, 5);
  EXPECT_EQ(board->GetCells().size(), 15u);
  // In a board of 3 by 5, column 1 and row 2 are the middle, so this cell lies at the origin.
  EXPECT_TRUE(Approximately(board.PositionOf({1, 2}), kZero));

  board.Put({"01_tools_01", 0, 0});
  // The last value puts the item in a web, whose kind follows the board's _typeField of Summer.
  // Dragging an equal item onto it merges the two, web or not.
  board.Put({"01_tools_01", 2, 4, true});
  EXPECT_EQ(board.ItemAt({2, 4})->Node().GetInChildren<ItemWeb>()->Node().Name(), "WebSummer(Clone)");
  board.Drag({0, 0}, {2, 4});
  board.Settle();
  EXPECT_EQ(board.NameAt({2, 4}), "02_tools_01");
  EXPECT_EQ(board.Faults(), "");
}

TEST_F(GameFieldTest, ADragStartsAfterThirtyUnitsAndOnlyFromWhereThePressBegan) {
  const support::Board board = Make(3, 3);
  board.Put({"01_tools_01", 1, 1});
  // The origin is the centre of the middle cell, which holds the item.
  game.Press(kZero);
  game.MoveTo({29, 0});
  EXPECT_FALSE(board->IsDragNow());
  game.MoveTo({30, 0});
  EXPECT_TRUE(board->IsDragNow());
  game.Release();
  board.Settle();

  // The press begins on an empty cell and the pointer then crosses the item, which must not be
  // picked up on the way.
  board.Drag({0, 1}, {2, 1});
  EXPECT_EQ(board.NameAt({1, 1}), "01_tools_01");
}

TEST_F(GameFieldTest, AnItemWritesItsRecordInOrder) {
  const support::Board board = Make(3, 3);
  const Ref<Item> chip = board.Put({"02_tools_01", 2, 1, true});
  board->IncrementItemsLiveTime();
  // Numbers and booleans are written as strings, and the order of the keys is part of what is
  // compared.
  EXPECT_EQ(chip->Serialize(),
            R"({"typeItem":"Chip","itemName":"02_tools_01","settingName":"02_tools_01","groupName":"01_tools",)"
            R"("coordinates":"2_1","isLockedWeb":"True","inBox":"False","liveTime":"1","coolDownTime":"0"})");
  EXPECT_EQ(board.Put({"01_crystal_01", 0, 0, false, true})->GetSerializeData()["inBox"], "False");
}

TEST_F(GameFieldTest, SpeechBubblesStayInsideTheBoard) {
  const support::Board board = Make(7, 9);
  // The outermost columns, where a bubble centred on its item is the most likely to stick out.
  for (const int column : {0, 6}) {
    const Ref<Item> item = board.Put({"01_tools_01", column, 3});
    for (const auto say : {&GameField::CreateFactoryIsBusy, &GameField::CreateMaxLevelItemsBubble,
                           &GameField::CreateSuperLuckBubble, &GameField::CreateNewItemBubble}) {
      (board.operator->()->*say)(item);
      // Long enough for the bubble to be in place when it is measured. After the longer wait below
      // it must be gone, or the next round would measure the old one.
      game.Wait(0.6);
      const Rect bubble = board->Bubble()->Node().WorldRect();
      const Rect room = board->Node().WorldRect();
      EXPECT_GT(bubble.min.x, room.min.x) << column;
      EXPECT_LT(bubble.max.x, room.max.x) << column;
      game.Wait(1.6);
      ASSERT_FALSE(board->Bubble());
    }
    board->RemoveItem(item, false);
  }
}

// Its words stand on a bubble of their own, as those of the board's other hints do, so that they read over crates.
TEST_F(GameFieldTest, ANewItemIsToldOnABubble) {
  const support::Board board = Make(7, 9);
  board->CreateNewItemBubble(board.Put({"01_tools_01", 3, 3}));
  game.Wait(0.6);
  const SceneObject& bubble = board->Bubble()->Node();
  const Ref<Image> backing = bubble.Get<Image>();
  // Stops the test here if there is no image, because the lines below use it.
  ASSERT_TRUE(backing) << "the words float over the board";
  const Rect words = bubble.FindChild("Label")->WorldRect();
  EXPECT_TRUE(backing->Node().WorldRect().Contains(words.min) && backing->Node().WorldRect().Contains(words.max));
}

}  // namespace
}  // namespace game::board
