/*
 * Checks the scroll helpers on a horizontal list whose positions can be worked out by hand. The
 * fixture launches a blank harness, registers the template and instantiates it; the tests then
 * focus, resize or drag that view. Content of 1000 behind a viewport of 400 leaves a range of 600,
 * so a normalized position is the window's left edge divided by 600.
 */
#include "game/shell/helpers/scroll_rect_extensions.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/ui/controls/scroll_view.h"
#include "support/harness.h"

namespace game::shell {
namespace {

using namespace ScrollRectExtensions;

// Five items, 200 apart, behind a viewport 400 wide.
class ScrollRectExtensionsTest : public testing::Test {
 protected:
  ScrollRectExtensionsTest() {
    game.LaunchBlank();
    Assets::AddFile("Test/List.xml", R"(
      <Object size="400 100">
        <Canvas/>
        <Image raycast="true"/>
        <ScrollView content="#Content" horizontal="true"/>
        <SnapScroll/>
        <Object name="Content" anchor="left" pivot="left" size="1000 100">
          <Object anchor="left" pos="100 0" size="180 80"/>
          <Object anchor="left" pos="300 0" size="180 80"/>
          <Object anchor="left" pos="500 0" size="180 80"/>
          <Object anchor="left" pos="700 0" size="180 80"/>
          <Object anchor="left" pos="900 0" size="180 80"/>
        </Object>
      </Object>)");
    view = Assets::Instantiate<ScrollView>("Test/List");
  }

  SceneObject& Item(int index) const { return view->Content()->Child(index); }

  // Declared before the view, so the harness outlives the reference to it.
  support::Harness game;
  Ref<ScrollView> view;
};

TEST_F(ScrollRectExtensionsTest, FindsThePositionThatShowsAnItem) {
  // Item 2 is centred at 500, so the window starts at 300, half the range. Item 4 would need 700
  // and is clamped to 1. Item 1's left edge is 300 - 90 = 210; item 2's right edge is 590, and 590
  // - 400 = 190.
  EXPECT_FLOAT_EQ(CalculateFocusedScrollPosition(view, Item(2)).x, 0.5f);
  EXPECT_EQ(CalculateFocusedScrollPosition(view, Item(4)).x, 1);
  EXPECT_FLOAT_EQ(CalculateFocusedLeftScrollPosition(view, Item(1)).x, 210 / 600.f);
  EXPECT_FLOAT_EQ(CalculateFocusedRightScrollPosition(view, Item(2)).x, 190 / 600.f);
}

TEST_F(ScrollRectExtensionsTest, ContentThatFitsKeepsItsPosition) {
  // As wide as the viewport, so the scroll range is zero and there is nothing to divide by.
  view->Content()->SetSize({400, 100});
  EXPECT_EQ(CalculateFocusedScrollPosition(view, Item(1)), view->NormalizedPosition());
  EXPECT_EQ(CalculateFocusedLeftScrollPosition(view, Item(1)), view->NormalizedPosition());
  EXPECT_EQ(CalculateFocusedRightScrollPosition(view, Item(4)), view->NormalizedPosition());
}

TEST_F(ScrollRectExtensionsTest, TellsWhatIsInSight) {
  // The window now spans 300 to 700: item 2 (410 to 590) is wholly inside, while items 1 (210 to
  // 390) and 3 (610 to 790) are cut by an edge.
  FocusOnItem(view, Item(2));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(IsInViewport(view, Item(i)), i == 2) << i;
    EXPECT_EQ(CheckItemVisibleByHorizontal(view, Item(i)), i >= 1 && i <= 3) << i;
  }
  EXPECT_EQ(GetClosestEdgeHorizontal(view, Item(1)), "left");
  EXPECT_EQ(GetClosestEdgeHorizontal(view, Item(3)), "right");

  EXPECT_TRUE(CheckItemFullyVisibleVertical(view, Item(2)));
  // The viewport reaches 50 up and the item is 80 high: at 89 its lower edge is at 49, still just
  // in sight, and at 91 it is at 51. The last helper returns true when the item is out of sight.
  Item(2).SetAnchoredPosition({500, 89});
  EXPECT_FALSE(CheckItemFullyVisibleVertical(view, Item(2)));
  EXPECT_FALSE(CheckItemInVisibleByVertical(view, Item(2)));
  Item(2).SetAnchoredPosition({500, 91});
  EXPECT_TRUE(CheckItemInVisibleByVertical(view, Item(2)));
}

TEST_F(ScrollRectExtensionsTest, ALowSensitivityFavoursTheNextItem) {
  // 560 is 60 past item 2 and 140 short of item 3, so plain distance picks item 2.
  FocusAtPoint(view, {560, 0});
  EXPECT_EQ(GetNearestItem(view, 1), &Item(2));
  EXPECT_EQ(GetNearestItem(view, 0.3f), &Item(3));
}

TEST_F(ScrollRectExtensionsTest, TheRoutineEasesOutAndArrives) {
  StartRoutine(view, FocusOnItemCoroutine(view, Item(4), 2));
  // Halfway through the 0.5 s trip a linear move would be at 0.5; easing out has already covered
  // about 0.75.
  game.Wait(0.25);
  EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.75f, 0.04f);
  game.Wait(0.3);
  EXPECT_FLOAT_EQ(view->HorizontalNormalizedPosition(), 1);
}

TEST_F(ScrollRectExtensionsTest, ADragSnapsToTheNearestItem) {
  // Dragging 260 to the left brings the window's centre near 460, closest to item 2 at 500.
  game.Drag(Vec2{150, 0}, Vec2{-110, 0});
  game.Wait(1.5);
  EXPECT_NEAR(Item(2).WorldPosition().x, 0, 0.01f);
}

}  // namespace
}  // namespace game::shell
