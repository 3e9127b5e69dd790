/*
 * Builds small trees of objects from markup, lets the layout run and compares the resulting boxes
 * with sizes worked out by hand. A rebuild happens in Step, or at once through Layout::RebuildNow,
 * so boxes are read after one of these. ExpectBox does the comparing for rows, columns and grids
 * alike. The later tests also change a laid out tree and look at what follows, or at what must
 * stay as it was.
 */
#include "engine/ui/layout/layout.h"

#include "engine/text/text.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LayoutTest = support::EngineTest;

// Checks a descendant's box, measured from the top left corner of `root` to the right and down.
void ExpectBox(Ref<SceneObject> root, const char* name, Vec2 corner, Vec2 size) {
  SCOPED_TRACE(name);
  const Rect box = root->FindDescendant(name)->WorldRect();
  EXPECT_NEAR(box.min.x - root->WorldRect().min.x, corner.x, 0.01f);
  // World y grows upwards, so the distance down is taken from the top edges.
  EXPECT_NEAR(root->WorldRect().max.y - box.max.y, corner.y, 0.01f);
  EXPECT_NEAR(box.Width(), size.x, 0.01f);
  EXPECT_NEAR(box.Height(), size.y, 0.01f);
}

TEST_F(LayoutTest, ARowAlignsItsChildrenAndPassesOverThoseThatTakeNoPart) {
  const Ref<SceneObject> row = Make(R"(
    <Object name="Row" size="500 100">
      <HorizontalLayoutGroup spacing="10" paddingRight="20" paddingBottom="5" align="BottomRight" useChildScale="true"/>
      <Object name="A" size="100 40" pivot="0 0"/>
      <Object name="Off" size="100 40" active="false"/>
      <Object name="Free" size="10 10"><LayoutElement ignoreLayout="true"/></Object>
      <Object name="B" size="100 40" scale="0.5"/>
    </Object>)");
  Step();
  // A takes 100, B at half scale 50 and the spacing 10, 160 in all. The right padding leaves the
  // end at 480, so A starts at 320 and B at 430. The bottom padding puts both feet at 95. The
  // inactive child takes neither room nor spacing, and Free stays in the middle of the row.
  ExpectBox(row, "A", {320, 55}, {100, 40});
  ExpectBox(row, "B", {430, 75}, {50, 20});
  ExpectBox(row, "Free", {245, 45}, {10, 10});
}

TEST_F(LayoutTest, ControlledChildrenShareSpareRoomAndShrinkTowardsTheirMinimum) {
  const Ref<SceneObject> row = Make(R"(
    <Object name="Row" size="650 80">
      <HorizontalLayoutGroup controlWidth="true" controlHeight="true" expandHeight="true"/>
      <Object name="A"><LayoutElement minWidth="50" preferredWidth="100" flexibleWidth="1"/></Object>
      <Object name="B"><LayoutElement preferredWidth="100" flexibleWidth="3"/></Object>
      <Object name="Plain" size="50 10"/>
    </Object>)");
  Step();
  // The preferred widths add up to 250 and leave 400 to share. At one part to three, A gets 100
  // more and B 300 more, while Plain keeps its 50.
  ExpectBox(row, "A", {0, 0}, {200, 80});
  ExpectBox(row, "B", {200, 0}, {400, 80});

  row->SetSize({175, 80});
  Step();
  // The minimums are 50, 0 and 50, and 175 leaves 75 of the 150 wanted above them. So A and B each
  // get half of what they want beyond their minimum: 50 + 25 and 0 + 50.
  ExpectBox(row, "A", {0, 0}, {75, 80});
  ExpectBox(row, "B", {75, 0}, {50, 80});
  ExpectBox(row, "Plain", {125, 0}, {50, 80});
}

TEST_F(LayoutTest, NestedFittersAndWrappedTextSettleInOneRebuildEvenWhileInactive) {
  const Ref<SceneObject> list = Make(R"(
    <Object name="List" size="200 0" active="false">
      <VerticalLayoutGroup spacing="10" controlWidth="true" expandWidth="true"/>
      <ContentFitter vertical="true"/>
      <Object name="Bubble">
        <VerticalLayoutGroup paddingTop="6" paddingLeft="20" controlWidth="true" controlHeight="true" expandWidth="true"/>
        <ContentFitter vertical="true"/>
        <Object name="Label"><Text text="word word word" size="50" wrap="true"/></Object>
      </Object>
      <Object name="Last" size="0 30"/>
    </Object>)");
  Layout::RebuildNow(*list);
  // Widths must settle from the outside in before heights can from the inside out, since the
  // wrapped text's height depends on its width. The label gets 200 - 20 = 180 in width, the bubble
  // is 6 + 180 = 186 high, and Last follows after the spacing at 196.
  ExpectBox(list, "Label", {20, 6}, {180, 180});
  ExpectBox(list, "Last", {0, 196}, {200, 30});
  EXPECT_NEAR(list->Size().y, 226, 0.01f);
}

TEST_F(LayoutTest, AGridFillsRowsAndFitsItsHeight) {
  const Ref<SceneObject> grid = Make(R"(
    <Object name="Grid" size="330 0">
      <GridLayoutGroup cellSize="100 50" spacing="10 20" alignLastRow="true"/>
      <ContentFitter vertical="true"/>
      <Object name="A"/><Object name="B"/><Object name="C"/><Object name="D"/>
    </Object>)");
  Step();
  // Three cells and two gaps take 320 of the 330, and the 10 left over are split, so the columns
  // start at 5, 115 and 225. D is alone in the last row and is centred at 115 instead of starting
  // at 5.
  ExpectBox(grid, "C", {225, 0}, {100, 50});
  ExpectBox(grid, "D", {115, 70}, {100, 50});
  EXPECT_EQ(grid->Size().y, 120);
}

TEST_F(LayoutTest, EveryKindOfChangeIsFollowedInItsFrameAndAStillFrameLaysOutNothing) {
  const Ref<SceneObject> row = Make(R"(
    <Object name="Row">
      <HorizontalLayoutGroup controlWidth="true"/>
      <ContentFitter horizontal="true"/>
      <Object name="Slot"><LayoutElement preferredWidth="100"/></Object>
      <Object name="Label"><Text/></Object>
      <Object name="Icon" size="30 30"/>
    </Object>)");
  // Steps a single frame, so a change that took two frames to arrive would fail.
  const auto widthAfterFrame = [&] {
    Step();
    return row->Size().x;
  };
  EXPECT_EQ(widthAfterFrame(), 130);
  row->GetInChildren<LayoutElement>()->SetPreferredWidth(60);
  EXPECT_EQ(widthAfterFrame(), 90);
  row->FindChild("Icon")->SetSize({40, 40});
  EXPECT_EQ(widthAfterFrame(), 100);
  row->FindChild("Icon")->SetActive(false);
  EXPECT_EQ(widthAfterFrame(), 60);
  DestroyImmediate(row->FindChild("Slot"));
  EXPECT_EQ(widthAfterFrame(), 0);
  row->GetInChildren<Text>()->SetText("123");
  EXPECT_EQ(widthAfterFrame(), row->GetInChildren<Text>()->PreferredWidth());

  const int rebuilds = Layout::RebuildCount();
  // The text is the same as before, so it must not cause a rebuild.
  row->GetInChildren<Text>()->SetText("123");
  Step(3);
  EXPECT_EQ(Layout::RebuildCount(), rebuilds);
}

TEST_F(LayoutTest, ASwitchedOffGroupLeavesItsChildrenAlone) {
  const Ref<SceneObject> column =
      Make(R"(<Object name="Column" size="100 100"><VerticalLayoutGroup/><Object name="A" size="20 20"/></Object>)");
  Step();
  column->Get<VerticalLayoutGroup>()->SetEnabled(false);
  column->SetSize({100, 300});
  Step();
  // The group centred A at (100 - 20) / 2 = 40 from the top. Still working, it would have moved A
  // to 140 in the taller column.
  ExpectBox(column, "A", {40, 40}, {20, 20});
}

}  // namespace
}  // namespace engine
