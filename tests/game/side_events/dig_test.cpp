/*
 * Checks the dig event on two levels. DigRules covers placement of pieces and the shipped board
 * settings, while DigModel plays a started game and follows the dig's timer and saved state
 * through quits, relaunches and lost focus. The rules tests compare covered cells with the pieces'
 * total area, which reveals overlaps and pieces that stick out of the board.
 */
#include <set>

#include "game/board/settings/game_field_settings.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/side_events/dig/armor_item.h"
#include "game/side_events/dig/armor_item_slot.h"
#include "game/side_events/dig/armor_placement.h"
#include "game/support/game_test.h"
#include "support/engine_test.h"

namespace game::side_events {
namespace {

using TypeState = ArmorActivity::TypeState;

// Writes a settings asset for each size and loads it back, since pieces are read from assets. The
// path is built from the size, so equal sizes share one file.
std::vector<Ref<ArmorItemSettings>> Pieces(std::initializer_list<std::pair<int, int>> sizes) {
  std::vector<Ref<ArmorItemSettings>> pieces;
  for (const auto& [width, height] : sizes) {
    const std::string path = fmt::format("Test{}x{}/Piece", width, height);
    Assets::AddFile(path + ".json", fmt::format(R"({{"$type": "ArmorItemSettings", "_width": {}, "_height": {},
        "_pathToObject": "view", "_pathToSlot": "slot"}})",
                                                width, height));
    pieces.push_back(Assets::Load<ArmorItemSettings>(path));
  }
  return pieces;
}

// Those inside the board, each once.
int CountCoveredCells(const ArmorItems& pieces, int width, int height) {
  // A set, so overlapping pieces yield fewer cells than their areas add up to.
  std::set<board::Coordinates> covered;
  for (const auto& piece : pieces) {
    for (const board::Coordinates cell : piece->GetCells()) {
      if (cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height) covered.insert(cell);
    }
  }
  return static_cast<int>(covered.size());
}

using DigRules = support::EngineTest;

TEST_F(DigRules, PlacementTurnsPiecesAndBacktracksUntilAllFit) {
  // The areas are 3 + 2 + 4 = 9, so a 3 by 3 board has no cell to spare and a badly placed early
  // piece has to be taken back.
  const auto pieces = Pieces({{1, 3}, {1, 2}, {2, 2}});
  // Repeated, so that one lucky layout does not decide the result.
  for (int i = 0; i < 30; ++i) {
    const auto tight = PlaceArmorItems(pieces, 3, 3);
    ASSERT_TRUE(tight);
    EXPECT_EQ(CountCoveredCells(*tight, 3, 3), 9);
    // A piece 1 wide and 3 high fits a board 3 wide and 1 high just when turned, either way round.
    EXPECT_EQ(std::abs(PlaceArmorItems({pieces[0]}, 3, 1).value().at(0)->angle), 90);
  }
  // Eight cells cannot hold an area of nine, and the result is empty rather than a partial layout.
  EXPECT_FALSE(PlaceArmorItems(pieces, 4, 2));
}

TEST_F(DigRules, EveryBoardIsCoveredHoldsItsPiecesAndPays) {
  const Ref<ArmorSettings> settings = Dig().GetArmorSettings();
  for (const Ref<ArmorBoardSettings>& stage : settings->GetBoards()) {
    SCOPED_TRACE(stage->GetPathToBoardSettings());
    const int width = stage->GetWidthBoard();
    const int height = stage->GetHeightBoard();
    EXPECT_TRUE(width <= 6 && height <= 6) << "the dialog has no room for more";

    const auto layout = Assets::Load<board::GameFieldSettings>(stage->GetPathToBoardSettings());
    std::set<board::Coordinates> shields;
    for (const board::CellSettings& cell : layout->GetItemSettings()) {
      EXPECT_EQ(cell.GetItemSettings()->GetTypeItem(), board::TypeItem::ArmorLocker);
      if (cell.GetCoordinates().x < width && cell.GetCoordinates().y < height) shields.insert(cell.GetCoordinates());
    }
    // The set counts a cell once, so this asks for a locker on each cell of the board, with no gap
    // hidden by a duplicate.
    EXPECT_EQ(std::ssize(shields), width * height);

    int area = 0;
    for (const Ref<ArmorItemSettings>& piece : stage->GetItems()) {
      EXPECT_TRUE(Assets::Load<ArmorItem>(piece->GetPathToObject()));
      EXPECT_TRUE(Assets::Load<ArmorItemSlot>(piece->GetPathToSlot()));
      area += piece->GetWidth() * piece->GetHeight();
    }
    EXPECT_GT(area, 0);
    // The call to value fails the test if the pieces do not fit at all; the equal counts then show
    // that none overlap or leave the board.
    EXPECT_EQ(CountCoveredCells(PlaceArmorItems(stage->GetItems(), width, height).value(), width, height), area);
    EXPECT_FALSE(stage->GetRewards()->rewards.empty());
  }
  for (int difficulty = 0; difficulty <= 3; ++difficulty) {
    EXPECT_GT(settings->GetCountMovesByDifficultyTask(difficulty), 0);
  }
}

class DigModel : public support::GameTest {
 protected:
  // Looked up on each call, so the tests hold no reference to a dig across a relaunch.
  static Dig& TheDig() { return ArmorActivitiesController::Instance()->Dig(); }
};

TEST_F(DigModel, TimeAwayCountsAndAnUnseenDigEndsWithoutALastLook) {
  Start({.level = 218});
  TheDig().Generate();
  game.PassTime(600);
  game.Relaunch();
  EXPECT_NEAR(TheDig().GetRemainingTime(), 172800 - 600, 5);
  // Neither call may touch a dig that is still running: generating must not refill its time, and
  // disabling must not end it early.
  TheDig().Generate();
  TheDig().TryDisable();
  EXPECT_LT(TheDig().GetRemainingTime(), 172800 - 600);

  game.Quit();
  // The whole time passes while the game is closed, so the loss has to be found and logged once
  // during the launch itself.
  game.PassTime(172800);
  game.Launch();
  EXPECT_EQ(TheDig().GetTypeState(), TypeState::Finished);
  EXPECT_EQ(game.Platform().analytics.Events("dig_lose").size(), 1u);
  // The blank at the end belongs to the event name being looked up.
  EXPECT_EQ(game.Platform().analytics.Events("dig_lose_move_count ").size(), 1u);
}

// Closing a window that has lost focus writes the document: the time since the focus went must still count.
TEST_F(DigModel, AWriteWithoutFocusKeepsTheTimeAwayAndFramesCountExactly) {
  Start({.level = 218});
  TheDig().Generate();
  game.LoseFocus();
  game.PassTime(600);
  // This write happens 600 s after the focus went. If it moved the saved moment forward, those
  // seconds would be lost on the next launch.
  ArmorActivitiesController::Instance()->Save(false);
  game.Quit();
  game.Launch();
  EXPECT_NEAR(TheDig().GetRemainingTime(), 172800 - 600, 5);

  // Frames are far shorter than the time left, and each one counts in full.
  TheDig().SetRemainingTime(172800);
  // Near 172800 a 32-bit float moves in steps of 1/64, so rounding at each subtraction could add
  // up over 6000 frames to more than the 0.5 allowed.
  game.Step(6000);
  EXPECT_NEAR(TheDig().GetRemainingTime(), 172800 - 6000 * support::Harness::kFrame, 0.5);
}

TEST_F(DigModel, TheCloudCopyRestoresTheRunAndADamagedDocumentStartsAfresh) {
  Start({.level = 218});
  TheDig().Generate();
  const std::vector<board::Coordinates> cells = TheDig().GetArmorItems().at(0)->GetCells();
  // Taken while the dig is intact, before the local document is overwritten.
  const std::string copy = ArmorActivitiesController::Instance()->GetSaveForCloud().json;

  game.Quit();
  game.SetSaved("armor_activities", "{broken");
  game.Launch();
  // Drops the errors that the broken document is expected to cause.
  game.TakeErrors();
  EXPECT_FALSE(TheDig().IsActive());
  EXPECT_TRUE(game.Platform().analytics.Events("not_valid_save").empty());

  ArmorActivitiesController::Instance()->ChangeSave(copy);
  // Restarted before checking, so the restored run has to survive being saved and loaded. The
  // layout must be the very same, not a newly generated one.
  game.Relaunch();
  EXPECT_EQ(TheDig().GetMoveCount(), 3);
  EXPECT_EQ(TheDig().GetArmorItems().at(0)->GetCells(), cells);
}

}  // namespace
}  // namespace game::side_events
