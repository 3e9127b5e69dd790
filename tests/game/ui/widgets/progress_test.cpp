/*
 * Checks bars, a ring, a counting label and a growing container by the positions, sizes and texts
 * they end up with. Animated calls are followed in game time, and `calls` tells whether a run
 * finished or was replaced.
 */
#include "engine/ui/image.h"
#include "game/support/widget_test.h"
#include "game/ui/widgets/containers/rect_size_container.h"
#include "game/ui/widgets/progress/progress_bar.h"
#include "game/ui/widgets/progress/progress_filled.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::ui {
namespace {

using ProgressViewsTest = WidgetTest;

TEST_F(ProgressViewsTest, ABarShowsItsShareAndItsCount) {
  struct Case {
    int from;
    int to;
    const char* text;
    float missing;
  };
  const auto bar = Make<ProgressBar>("Kit/ProgressBar");
  // The filling is pushed left by the missing share of the area: 1 of 4 shifts it by 0.75 of the
  // width. 12 of 10 is cut to 10, and a maximum of 0 counts as empty instead of dividing by it.
  for (const Case& c : {Case{1, 4, "1/4", 0.75f}, {12, 10, "10/10", 0}, {3, 0, "0/0", 1}, {0, 5, "0/5", 1}}) {
    bar->SetProgress(c.from, c.to, false);
    EXPECT_EQ(TextOf("Count"), c.text);
    EXPECT_FLOAT_EQ(Part("Filling").LocalPosition().x, -c.missing * Part("Area").Size().x) << c.text;
  }
}

TEST_F(ProgressViewsTest, ASlideThatIsCompletedEarlyArrives) {
  const auto bar = MakeFrom<ProgressFilledRounded>(R"(<Object extends="Kit/RoundedBar">
    <ProgressFilledRounded _isLeft="false" _playVibration="false"/></Object>)");
  bar->SetProgress(0, true, 1, 0, Note("arrived"));
  game.Step();
  EXPECT_TRUE(bar->UpdatedNow());
  // Cancelling with `true` jumps to the end and runs the callback within the call.
  bar->TryCancelChangeLtd(true);
  EXPECT_FALSE(bar->UpdatedNow());
  EXPECT_EQ(calls, "arrived");
  // With `_isLeft` off, an empty bar is shifted to the right, so the offset is positive.
  EXPECT_FLOAT_EQ(Part("Filling").LocalPosition().x, Part("Area").Size().x);
}

TEST_F(ProgressViewsTest, ACountRunsFromItsLastTarget) {
  Make<ProgressBar>("Kit/ProgressBar");
  const auto label = Part("Count").Get<ProgressLabel>();
  label->SetProgress(90, 100, true, 5, 0, Note("first"));
  // Stops the running count, which would otherwise write over this text in the next step.
  label->SetText("wait");
  game.Step();
  EXPECT_EQ(TextOf("Count"), "wait");

  label->SetProgress(80, 100, "(", ")", true, 1, 0, Note("second"));
  game.Wait(0.05);
  // The new run starts at 90, the target of the stopped one, and not at what the label displayed.
  EXPECT_EQ(TextOf("Count"), "(89/100)");
  // Outlasts the first run's 5 s as well, so "first" would have turned up by now.
  game.Wait(6);
  EXPECT_EQ(TextOf("Count"), "(80/100)");
  EXPECT_EQ(calls, "second");

  label->SetProgressMaxMode(12, 10, false);
  EXPECT_EQ(TextOf("Count"), "12/10");
}

TEST_F(ProgressViewsTest, ARingKnowsItsTargetAtOnce) {
  const auto ring = Make<ProgressFilled>("Kit/ProgressRing");
  ring->SetProgress(1.7f, true, 1);
  // The value is capped at 1 and reports the target, while the picture is still filling up.
  EXPECT_EQ(ring->CurrentValue(), 1);
  game.Wait(0.5);
  EXPECT_NEAR(Part("Fill").Get<Image>()->FillAmount(), 0.5f, 0.03f);
}

TEST_F(ProgressViewsTest, AContainerThatOnlyGrowsKeepsItsFirstWidth) {
  const auto container = MakeFrom<RectSizeContainer>(R"(<Object size="200 200">
    <RectSizeContainer _container="#." _rect="#Content" _onlyUpWidth="true" _leftPading="10" _botomPading="20"/>
    <Object name="Content" size="300 50"/></Object>)");
  container->Init();
  container->UpdateSizeContainer(false);
  EXPECT_EQ(container->Node().Size(), (Vec2{310, 70}));
  Part("Content").SetSize({10, 10});
  container->UpdateSizeContainer(true, 0.2f);
  game.Wait(0.3);
  // The width would be 10 + 10 = 20 but stops at the original 200, not at the 310 reached since.
  // The height is free to shrink to 10 + 20 = 30.
  EXPECT_EQ(container->Node().Size(), (Vec2{200, 30}));
}

}  // namespace
}  // namespace game::ui
