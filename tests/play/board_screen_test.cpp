/*
 * Tests what the merge board saves and what it reports about generator parts. Boards are built
 * item by item, then the game is quit or killed and started again, and the saved data or the new
 * board is compared. Quitting and killing prove different things: a killed game keeps only what
 * earlier frames have written. The part checks run the spawner check directly and read its
 * findings from the recorded analytics events.
 */
#include <regex>

#include "game/board/generators/bubble_controller.h"
#include "game/board/generators/chest.h"
#include "game/board/generators/factory.h"
#include "game/board/generators/spawner.h"
#include "game/board/generators/storage_controller.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/support/main_board_test.h"

namespace game::board {
namespace {

using support::ItemNamed;
using testing::HasSubstr;

class BoardScreenTest : public support::MainBoardTest {
 protected:
  // The saved board, storage and bubbles, without the readings of running timers.
  std::string SavedWithoutTimers() {
    // Reads only the field, the storage and the bubbles, so changes elsewhere in the save do not
    // affect the comparison.
    const Value saved = game.Saved("main_game_field");
    const std::string text =
        saved.At("gameField").ToJson() + saved.At("storage").ToJson() + saved.At("bubbles").ToJson();
    // Replaces each decimal number with a mark, as in 12.75 to #. Whole numbers stay and are still
    // compared.
    return std::regex_replace(text, std::regex(R"(\d+\.\d+)"), "#");
  }

  // Earlier records are cleared first, so the result holds the findings of this one check alone.
  std::vector<std::string> Findings() {
    game.Platform().analytics.records.clear();
    BoardScreen().CheckSpawnerParts();
    std::vector<std::string> findings;
    for (const auto& event : game.Platform().analytics.Events("wrong_spawners_count")) {
      findings.push_back(std::get<std::string>(event.parameters.at(0).value));
    }
    return findings;
  }
};

TEST_F(BoardScreenTest, EveryKindInEveryStateSurvivesARelaunch) {
  Start({.level = 105}, {"06_tools_01"});
  int column = 0;
  // Each item takes a column in three states: free in row 8, webbed in row 7, and both webbed and
  // boxed in row 6. The column moves on only with the third.
  for (const char* name : {"01_fruit_01", "pump", "press", "hive", "01_chest", "01_crystal_01", "01_energy_01"}) {
    board->Put({name, column, 8});
    board->Put({.item = name, .x = column, .y = 7, .isWebbed = true});
    board->Put({.item = name, .x = column++, .y = 6, .isWebbed = true, .isBoxed = true});
  }
  column = 0;
  for (const char* name : {"01_star_01", "01_scissors", "01_duplicator", "01_filler", "01_windmill", "05_buffet_02"}) {
    board->Put({name, column++, 5});
  }
  column = 2;
  for (const char* name : {"01_box/01_box_01", "01_portal", "01_battlepass_christmas_01"})
    board->Put({name, column++, 3});
  board->Put({"locker/locker_02", 0, 3});
  shell::Record casket = support::RecordOf({"01_casket", 6, 5});
  // The casket's offer is stored as serialized items joined by a bar. Marking it open makes the
  // relaunch keep this offer.
  casket["itemsData"] = ItemNamed("01_fruit_01")->Serialize() + "|" + ItemNamed("02_tools_01")->Serialize();
  casket["isOpen"] = "True";
  MainBoard().CreateItemInCell(casket, false);
  // Kept because its merge event is raised again and again further down, until a bubble appears.
  const Ref<Item> merged = board->Put({"05_tools_01", 0, 0});
  Put<Chest>({"parcel", 1, 0});

  // From here on the generators are used, filled and loaded, so that partly spent states are saved
  // as well as fresh ones.
  Use({1, 0}, 2);
  At<Spawner>(1, 8)->AddFillerEnergy(9);
  Use({1, 8}, 3);
  At<Factory>(2, 8)->SetActiveRecipes({{0, 100}, {1, 0}});
  At<Factory>(2, 8)->AddInputItem(ItemNamed("01_ore_01"));
  Use({3, 8}, 2);
  Use({4, 8});
  // Moves the used pump off the board, so the storage too has an item with a state of its own.
  BoardScreen().StorageController()->AddItem(board->ItemAt({1, 8}));
  while (!BoardScreen().BubbleController()->IsHaveBubble()) MainBoard().InvokeOnMerge(merged);
  board->Settle();
  // The save is read only after quitting, when the last changes have been written.
  game.Quit();
  const std::string before = SavedWithoutTimers();

  ComeBackAfter(0);
  EXPECT_EQ(board->Faults(), "");
  game.Quit();
  // A second quit writes out what the relaunch has loaded, so a value lost or altered on the way
  // in shows up as a difference.
  EXPECT_EQ(SavedWithoutTimers(), before);
}

TEST_F(BoardScreenTest, AChangeIsWrittenOnceInTheNextFrame) {
  Start();
  const auto saveId = [&] { return game.Saved("main_game_field").At("saveId").AsInt(); };
  const int before = static_cast<int>(saveId());
  // Three changes before a single step must raise the save number by one, not by three.
  for (const int x : {0, 1, 2}) board->Put({"01_sea_01", x, 0});
  game.Step();
  EXPECT_EQ(saveId(), before + 1);
  // A killed game gets no chance to save on its way out, so the three items can only come from the
  // frame before.
  game.Kill();
  ComeBackAfter(0);
  EXPECT_EQ(board->Count("01_sea_01"), 3);
}

TEST_F(BoardScreenTest, TheOrderMadeAtStartUpSurvivesACrash) {
  // Calls the base start instead of the board fixture's, which leaves a new game with its own
  // first order.
  GameTest::Start();
  game.Kill();
  EXPECT_THAT(game.Saved("main_game_field").At("tasks").ToJson(), HasSubstr("special_task_1"));
}

TEST_F(BoardScreenTest, ANewGameHasEveryGeneratorPart) {
  GameTest::Start();
  support::Board::Open(game);
  EXPECT_GT(MainBoard().GetAllItems().size(), 20u);
  EXPECT_EQ(game.Platform().analytics.Events("open_game_screen").size(), 1u);
  // A new board must satisfy the check as it stands, with no finding at all.
  EXPECT_THAT(Findings(), testing::IsEmpty());
}

TEST_F(BoardScreenTest, MissingPartsAndUnlistedGeneratorsAreReportedOnce) {
  // Two equal parts merge into the next, so a third-stage part counts as 4 and a first-stage part
  // as 1. The toolbox on the board and the one in the box make 5 of the 8 needed.
  Start({.level = 105, .board = {{{"03_toolbox", 0, 0}, {"03_boat", 1, 0}, {"04_boat", 2, 0}}}, .box = {"01_toolbox"}});
  Put<Spawner>({"01_wineskin", 3, 0});
  const std::vector<std::string> findings = Findings();
  EXPECT_THAT(findings, testing::Contains(HasSubstr("[toolbox]\nдолжно быть:[8]\nнайдено:[5]")));
  // The wineskin is not listed in the settings; the message says so, and it may come only once.
  EXPECT_THAT(findings, testing::Contains(HasSubstr("нет в настройках")).Times(1));
  EXPECT_THAT(findings.front(), HasSubstr("[boat]"));
}

TEST_F(BoardScreenTest, PartsInALockerCountOnlyOnceItsLocationIsReached) {
  Start(
      {.level = 200,
       .board = {{{"04_toolbox", 6, 0}, {"04_basket", 6, 1}, {"locker/locker_02", 0, 1}, {"locker/locker_04", 3, 1}}}});
  EXPECT_THAT(Findings(), testing::IsEmpty()) << "the windmill is reached, the planter is not";

  // Removing the locker takes the windmill's parts with it, and the check now finds 0 of 4. The
  // other locker's location still goes without a finding.
  MainBoard().RemoveItemEditor(0, 1);
  board->Settle();
  EXPECT_THAT(Findings(), testing::ElementsAre(HasSubstr("[windmill]\nдолжно быть:[4]\nнайдено:[0]")));
}

}  // namespace
}  // namespace game::board
