/*
 * Plays the board's storage through its button, its dialogs and its controller, and checks what it
 * takes in, keeps while the game is away and gives back. The fixture's helpers drag an item from a
 * cell onto the storage button and answer the question that a producer raises; the tests then
 * compare the board, the crystals and the stored records. States that play would not reach are
 * written into the saved main_game_field, always in the order of quitting, patching and coming
 * back, so that the next launch loads them.
 */
#include "game/board/generators/factory.h"
#include "game/board/generators/spawner.h"
#include "game/board/generators/storage_controller.h"
#include "game/hud/game_screen_interface.h"
#include "game/profile/main_game_field.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/support/main_board_test.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {
namespace {

using support::ItemNamed;
using testing::ElementsAre;

class Storage : public support::MainBoardTest {
 protected:
  // Looks the controller up anew on each call, so a test can go on using it after ComeBackAfter.
  StorageController& Stored() { return *BoardScreen().StorageController(); }

  void DropOnButton(Coordinates cell, Vec2 offset = {}) {
    const Vec2 button = BoardScreen().GameScreenInterface->OpenStorageButton()->Node().WorldPosition();
    game.Drag(board->PositionOf(cell), button + offset);
    board->Settle();
  }

  // Waits for the question to appear before tapping, then gives the answer a second to take effect
  // before the test looks at the board.
  void Answer(const std::string& button) {
    game.Tap(game.WaitFor("StorageConfirmation/" + button));
    game.Wait(1);
  }
};

TEST_F(Storage, IsClosedToBeginners) {
  Start({.level = 102, .board = {{{"01_fruit_01", 3, 4}}}});
  DropOnButton({3, 4});
  EXPECT_TRUE(Says(610));
  EXPECT_EQ(board->Count("01_fruit_01"), 1);
  EXPECT_EQ(board->Faults(), "");
}

TEST_F(Storage, TakesWhatIsDroppedNearItsButtonUntilItIsFull) {
  Start({.level = 103, .crystals = 10});
  Put<Item>({"01_windmill", 3, 4});
  // At 101 from the button the drop misses and the windmill lands in cell {6, 0}; from there a
  // drop at 99 is taken. The button's reach ends between the two.
  DropOnButton({3, 4}, {0, 101});
  EXPECT_EQ(board->NameAt({6, 0}), "01_windmill");
  DropOnButton({6, 0}, {0, 99});
  // The windmill and four fruits fill the five cells, so the fifth fruit is refused and stays at
  // {3, 4}.
  for (int i = 0; i < 5; ++i) {
    Put<Item>({"01_fruit_01", 3, 4});
    DropOnButton({3, 4});
  }
  EXPECT_TRUE(Says(43));
  EXPECT_EQ(board->NameAt({3, 4}), "01_fruit_01");
  EXPECT_EQ(board->Faults(), "");

  // The sixth cell costs 7 of the 10 crystals, and the fruit that was refused then fits in.
  ASSERT_TRUE(Stored().BuyExpandStorage());
  EXPECT_EQ(Player().GetCountCrystals(), 3);
  ComeBackAfter(0);
  DropOnButton({3, 4});
  EXPECT_EQ(Stored().GetCountItems(ItemNamed("01_fruit_01")), 5);

  auto records = Stored().GetItemsData();
  EXPECT_TRUE(Stored().RemoveFromStorage(records[2]));
  // Asking again with the same record must fail although other fruits are still stored: a record
  // stands for one stored item, not for its kind.
  EXPECT_FALSE(Stored().RemoveFromStorage(records[2]));
  records.erase(records.begin() + 2);
  // With no free cell a removal is refused, and the records stay as they were, in the same order.
  board->Fill("01_sea_01");
  EXPECT_FALSE(Stored().RemoveFromStorage(records[0]));
  EXPECT_EQ(Stored().GetItemsData(), records);
}

TEST_F(Storage, AsksAboutProducersAndCatchesUpAllButFactories) {
  Start();
  Put<Spawner>({"pump", 3, 4})->DecrementBigStack(10);
  Put<Factory>({"04_anvil", 4, 4})->SetActiveRecipes({{0, 100}});
  // Closing the question counts as a no, and the pump is back in the cell it was dragged from.
  DropOnButton({3, 4});
  Answer("CloseButton");
  EXPECT_EQ(board->NameAt({3, 4}), "pump");
  EXPECT_EQ(board->Faults(), "");

  for (const int x : {3, 4}) {
    DropOnButton({x, 4});
    Answer("ConfirmButton");
  }
  // Both producers have left the board by now, yet the board's lookups still count them.
  EXPECT_THAT(MainBoard().GetSpawningSettingsForTasks(), ElementsAre(ItemNamed("pump"), ItemNamed("04_anvil")));
  EXPECT_EQ(MainBoard().GetSpawnerOrThisPairInStorage(ItemNamed("05_anvil")), ItemNamed("04_anvil"));
  EXPECT_EQ(MainBoard().GetMaxSpawnedItemFromGameFieldAndStorageByGroup("01_weapon"), ItemNamed("03_weapon_01"));
  EXPECT_EQ(MainBoard().TryFindSpawnerOrHisPart(ItemNamed("pump")).at(0).name, "storage");

  ComeBackAfter(300);
  // After 300 away, three times the recipe's whole 100, the anvil still has more than 80 to run: a
  // factory's time stands still in storage, while the pump's does not.
  for (const auto& record : Stored().GetItemsData()) Stored().RemoveFromStorage(record);
  EXPECT_EQ(MainBoard().GetItem(ItemNamed("pump"))->GetSerializeData().at("bigStackSize"), "5");
  EXPECT_GT(MainBoard().GetItem(ItemNamed("04_anvil")).As<Factory>()->GetRemainingTimeActiveRecipe(), 80);
}

TEST_F(Storage, AGeneratorPutAwayThroughTheDialogComesBackWithItsTimeCaughtUp) {
  Start({.level = 105, .crystals = 10});
  const Ref<Spawner> pump = Put<Spawner>({"pump", 3, 4});
  // Four uses leave the pump frozen, so if it comes back thawed, it caught up while it was stored.
  Use({3, 4}, 4);
  ASSERT_TRUE(pump->IsFreeze());
  DropOnButton({3, 4});
  Answer("ConfirmButton");
  EXPECT_EQ(board->Count("pump"), 0);

  ComeBackAfter(100);
  game.Tap("StorageButton");
  game.Wait(1.5);
  // The double tap must buy one cell only: the size goes from 5 to 6, and 7 of the 10 crystals are
  // spent.
  game.DoubleTap(game.Get("BuyCellButton")->WorldPosition());
  game.Wait(1);
  EXPECT_EQ(Stored().GetSizeStorage(), 6);
  EXPECT_EQ(Player().GetCountCrystals(), 3);
  game.DoubleTap(game.Get("StoredItem")->WorldPosition());
  game.Wait(1);

  const Ref<Spawner> back = MainBoard().GetItem(ItemNamed("pump")).As<Spawner>();
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->IsFreeze());
  const shell::Record saved = back->GetSerializeData();
  EXPECT_EQ(saved.at("smallStackSize"), "4");
  EXPECT_EQ(saved.at("bigStackSize"), "7");
  EXPECT_TRUE(Stored().GetItemsData().empty());
}

TEST_F(Storage, ThePassItemsLeaveWithTheirSeasonFromTheStorageToo) {
  Start(
      {.level = 105,
       .board = {{{"01_battlepass_christmas_01", 3, 4}, {"01_battlepass_christmas_01", 4, 4}, {"01_fruit_01", 0, 0}}}});
  // One pass item is stored while its twin stays on the board, so the removal has to reach both
  // places. The fruit stored beside it shows that nothing else is taken.
  DropOnButton({3, 4});
  DropOnButton({0, 0});
  ASSERT_EQ(Stored().GetItemsData().size(), 2u);

  MainBoard().TryRemoveAdditionalItemsForBattlePass();
  board->Settle();
  EXPECT_EQ(board->Count("01_battlepass_christmas_01"), 0);
  EXPECT_THAT(Stored().GetAllItemsSettings(), ElementsAre(ItemNamed("01_fruit_01")));
  EXPECT_EQ(board->Faults(), "");
}

TEST_F(Storage, AStampFromTheFutureDoesNotFreezeAGenerator) {
  Start();
  shell::Record record = ItemNamed("pump")->GetSerializeData();
  // The stamp lies ahead of the player's clock, so the time since it would come out negative.
  record["storageTimeStamp"] = std::to_string(profile::User::GetTimeStamp() + 3'600'000);
  Value patch = Value::Record();
  patch.Set("storage", Value::List()).Append(shell::DictionaryExtensions::Serialize(record));
  game.Quit();
  game.PatchSaved("main_game_field", patch.ToJson());
  ComeBackAfter(0);

  ASSERT_TRUE(Stored().RemoveFromStorage(Stored().GetItemsData().at(0)));
  EXPECT_FALSE(MainBoard().GetItem(ItemNamed("pump")).As<Spawner>()->IsFreeze());
}

TEST_F(Storage, CellsGrowDearer) {
  Start();
  // Each pair is a current size and the price of the next cell. The price stays at 5 up to size 4,
  // then climbs, and stops at 500 from size 16 on.
  const std::pair<int, int> prices[] = {{0, 5},    {4, 5},    {5, 7},    {6, 10},   {7, 15},
                                        {8, 25},   {9, 35},   {10, 55},  {11, 85},  {12, 125},
                                        {13, 190}, {14, 285}, {15, 430}, {16, 500}, {47, 500}};
  for (const auto& [size, price] : prices) {
    Player().GetMainGameField().SetSizeStorage(size);
    EXPECT_EQ(StorageController().GetCostStorageExpansion(), price) << size;
  }
}

TEST_F(Storage, ASavedSizeBeyondItsBoundsIsHeldWithinThem) {
  Start();
  // A size above the maximum is read as the maximum and a negative one as 0, and the dialog has to
  // open with either.
  for (const auto& [saved, size] : {std::pair{2'000'000'000, StorageController::GetMaxStorageSize()}, {-3, 0}}) {
    game.Quit();
    game.PatchSaved("main_game_field", fmt::format(R"({{"sizeStorage": {}}})", saved));
    ComeBackAfter(0);
    EXPECT_EQ(Stored().GetSizeStorage(), size) << saved;
    Stored().OpenStorage();
    game.Wait(1);
    EXPECT_TRUE(Dialogs().IsHaveDialog(ui::TypeDialog::Storage)) << saved;
    Stored().CloseStorage();
    game.Wait(1);
  }
}

TEST_F(Storage, KeepsAnUnknownItemAndTakesOutAKindOnlyWhileTheBoardHasRoom) {
  const std::string gone = R"({"typeItem":"Chip","itemName":"x","settingName":"x","groupName":"gone"})";
  Start();
  Value patch = Value::Record();
  Value& storage = patch.Set("storage", Value::List());
  for (const auto& text : {gone, ItemNamed("01_fruit_01")->Serialize(), ItemNamed("01_chest")->Serialize(),
                           ItemNamed("02_fruit_01")->Serialize()}) {
    storage.Append(text);
  }
  game.Quit();
  game.PatchSaved("main_game_field", patch.ToJson());
  ComeBackAfter(0);
  // The unknown item's record is kept in first place, but it cannot be taken out onto the board.
  EXPECT_FALSE(Stored().RemoveFromStorage(Stored().GetItemsData().front()));

  board->Fill("01_sea_01");
  board->Settle();
  Stored().TryRemoveItems(TypeItem::Chip);
  EXPECT_EQ(Stored().GetItemsData().size(), 4u) << "a full board takes nothing out";

  // Frees just two cells, one for each stored fruit.
  MainBoard().RemoveItem(board->ItemAt({0, 0}), false);
  MainBoard().RemoveItem(board->ItemAt({1, 0}), false);
  board->Settle();
  Stored().TryRemoveItems(TypeItem::Chip);
  board->Settle();
  // The chest stays because it is not a Chip. The unknown record says it is one, yet it stays too:
  // the list of settings passes over it, while the saved data still holds its text unchanged.
  EXPECT_THAT(Stored().GetAllItemsSettings(), ElementsAre(ItemNamed("01_chest")));
  EXPECT_EQ(board->Count("01_fruit_01") + board->Count("02_fruit_01"), 2) << "taken out onto the board";
  EXPECT_THAT(Player().GetMainGameField().GetStorageData(), ElementsAre(gone, testing::_));
}

}  // namespace
}  // namespace game::board
