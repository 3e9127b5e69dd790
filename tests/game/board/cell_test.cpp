/*
 * Checks cell coordinates as text and as neighbours, the picture a cell takes on for a ready item,
 * and the pointer that marks a selected cell. The coordinates need no engine, while the other
 * tests build their objects from markup. The cell is initialised before its picture is switched.
 */
#include "game/board/cell.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/board/cell_selection_pointer.h"
#include "support/engine_test.h"

namespace game::board {
namespace {

TEST(Coordinates, TravelAsText) {
  EXPECT_EQ(Coordinates(-1, 12).Serialize(), "-1_12");
  EXPECT_EQ(Coordinates::Deserialize("-1_12"), Coordinates(-1, 12));
  EXPECT_TRUE(Coordinates::CheckDeserialize("0_0"));
  // Too many parts, a letter, a single number, nothing at all, a missing second number, and one
  // too large for an int.
  for (const char* text : {"1_2_3", "a_1", "5", "", "1_", "1_99999999999"}) {
    EXPECT_FALSE(Coordinates::CheckDeserialize(text)) << text;
  }
}

TEST(Coordinates, NeighbourThemselvesButNotAcrossACorner) {
  const Coordinates centre(2, 2);
  // A cell counts as its own neighbour, but one that touches it at a corner does not.
  for (const Coordinates other : {Coordinates(2, 3), {1, 2}, {2, 2}}) EXPECT_TRUE(centre.IsNeighboring(other));
  for (const Coordinates other : {Coordinates(3, 3), {1, 3}, {2, 4}}) EXPECT_FALSE(centre.IsNeighboring(other));
}

using CellTest = support::EngineTest;

TEST_F(CellTest, OnlyTheBoardsOwnTilesHaveAPictureForAReadyItem) {
  for (const auto& [tile, ready] : {std::pair<std::string, std::string>{"cell", "cell_complette"},
                                    {"cell_1", "cell_complette_1"},
                                    {"01_toolbox", "01_toolbox"}}) {
    const Ref<SceneObject> node = Make(R"(<Object name="Cell"><Image sprite=")" + tile + R"("/>
      <Cell _substrate="#." _dummy="#."><_coordinates x="1" y="2"/></Cell></Object>)");
    const Ref<Cell> cell = node->Get<Cell>();
    cell->Init();
    cell->EnableCompleteSubstrate();
    EXPECT_EQ(node->Get<Image>()->GetSprite()->Name(), ready);
    // Forgetting the item must bring back the tile the cell started with, not a common default.
    cell->ForgetItem();
    EXPECT_EQ(node->Get<Image>()->GetSprite()->Name(), tile);
  }
}

TEST_F(CellTest, TheSelectionPointerObeysTheLastCall) {
  const Ref<SceneObject> node = Make(R"(<Object name="Pointer"><CellSelectionPointer _icon="#."/></Object>)");
  const Ref<CellSelectionPointer> pointer = node->Get<CellSelectionPointer>();
  pointer->Show(true);
  // No frame passes between the two calls, so the end of the first must not overrule the second.
  pointer->Hide(true);
  StepSeconds(0.3);
  EXPECT_FALSE(pointer->IsShown());
  EXPECT_EQ(node->LocalScale().x, 0);

  pointer->Hide(true);
  pointer->Show(false);
  StepSeconds(0.3);
  EXPECT_EQ(node->LocalScale().x, 1);
}

}  // namespace
}  // namespace game::board
