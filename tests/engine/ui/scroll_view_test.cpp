/*
 * Scrolls a list with the pointer, the wheel and direct calls, and checks where the content stands
 * afterwards. MakeList builds the view, with extra attributes where a test wants another movement
 * or no inertia. The content hangs from the top, so its anchored y is 0 at the start and 2000 at
 * the end, the 2400 of content less the 400 of view.
 */
#include "engine/ui/controls/scroll_view.h"

#include "support/pointer_test.h"

namespace engine {
namespace {

class ScrollViewTest : public support::PointerTest {
 protected:
  // A view 400 high over content 2400 high.
  void MakeList(const std::string& attributes = "") {
    view = Make(R"(
      <Object name="List" size="400 400">
        <Canvas/>
        <Image raycast="true"/>
        <ScrollView content="#Content" vertical="true" )" +
                attributes + R"(/>
        <Object name="Content" anchor="stretch-top" pivot="top">
          <VerticalLayoutGroup/>
          <ContentFitter vertical="true"/>
          <Object name="Rows" size="400 2400"/>
        </Object>
      </Object>)")
               ->Get<ScrollView>();
  }

  float Scrolled() const { return view->Content()->AnchoredPosition().y; }

  Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, CanBePositionedBeforeItsFirstLayoutAndAtScaleZero) {
  MakeList();
  view->Node().SetLocalScale(0);
  view->SetVerticalNormalizedPosition(0.25f);
  // The normalized position is 1 at the top and 0 at the bottom, so 0.25 means 0.75 * 2000 = 1500.
  EXPECT_FLOAT_EQ(Scrolled(), 1500);
  Step(5);
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollViewTest, FollowsThePointerOnItsAxisThenCoastsUntilItIsCaught) {
  MakeList();
  Step();
  PressAt({0, -150});
  Slide({5, 20}, 11);
  EXPECT_EQ(view->Content()->AnchoredPosition().x, 0);
  // Of the eleven steps the first one starts the drag, and the other ten move the content by 20
  // each.
  EXPECT_NEAR(Scrolled(), 200, 0.1f);
  Release();
  Step(10);
  EXPECT_GT(Scrolled(), 300);

  PressAt({0, 0});
  const float caught = Scrolled();
  Step(10);
  EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, StretchesPastAnEndAndSpringsBackToRest) {
  MakeList();
  Step();
  PressAt({0, 150});
  Slide({0, -20}, 11);
  EXPECT_LT(Scrolled(), -50);
  EXPECT_GT(Scrolled(), -150);
  Slide({0, 20}, 12);
  // The drag is measured from where the pointer began and not from the stretched content: 200 down
  // and 240 up leave 40.
  EXPECT_NEAR(Scrolled(), 40, 0.1f);

  Slide({0, -20}, 10);
  Release();
  StepSeconds(1.5);
  EXPECT_NEAR(Scrolled(), 0, 0.01f);
  EXPECT_EQ(view->Velocity(), kZero);
}

TEST_F(ScrollViewTest, AClampedViewStopsAtItsEnds) {
  MakeList(R"(movement="Clamped")");
  view->SetVerticalNormalizedPosition(0.1f);
  PressAt({0, -150});
  Slide({0, 50}, 4);
  Release();
  Step(10);
  // The view started at 0.9 * 2000 = 1800, and the drag and the coasting after it stop at the end.
  EXPECT_NEAR(Scrolled(), 2000, 0.01f);

  MoveTo({0, 0});
  Input::TurnWheel(100);
  Step();
  EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(ScrollViewTest, ShortContentRestsWhereItsPivotSays) {
  MakeList();
  view->Node().FindDescendant("Rows")->SetSize({400, 100});
  Step();
  PressAt({0, -150});
  Slide({0, 30}, 5);
  Release();
  StepSeconds(1.5);
  EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(ScrollViewTest, AForwardedDragEndsWithThePointerEvenIfItsEndIsNeverForwarded) {
  MakeList(R"(inertia="false")");
  Step();
  // This is outside the view, which gets its drag events by hand and is told of no end.
  PressAt({500, 0});
  view->OnBeginDrag({.position = {500, 0}});
  view->OnDrag({.position = {500, 70}});
  EXPECT_NEAR(Scrolled(), 70, 0.01f);
  Release();
  EXPECT_FALSE(view->IsDragging());
}

}  // namespace
}  // namespace engine
