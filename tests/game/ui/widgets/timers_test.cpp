/*
 * Builds timer widgets from kit layouts, steps the game through their animations and checks sizes,
 * scales, angles and texts at chosen moments. The waits matter as much as the calls: some are long
 * enough for an animation to end, others sample it halfway.
 */
#include "game/shell/text/text_manager.h"
#include "game/support/widget_test.h"
#include "game/ui/widgets/timers/activity_timer.h"
#include "game/ui/widgets/timers/clock.h"
#include "game/ui/widgets/timers/timer.h"

namespace game::ui {
namespace {

using TimersTest = WidgetTest;

TEST_F(TimersTest, AnExpiredTimerWidensAndPulsesUntilItGetsTimeAgain) {
  const auto timer = Make<ActivityTimer>("Kit/ActivityTimer");
  const float width = timer->Node().Size().x;
  const float textWidth = Part("Text").Size().x;

  // Both 0.9 and -5 count as expired, or the width would be pulled back every other frame.
  // Repeated calls must not restart the widening either, since it has to be complete after 50
  // frames.
  for (int frame = 0; frame < 50; ++frame) {
    timer->SetTime(frame % 2 == 0 ? 0.9 : -5);
    game.Step();
  }
  EXPECT_EQ(TextOf("Text"), shell::GetText(629));
  EXPECT_GT(timer->Node().Size().x, width);
  EXPECT_FLOAT_EQ(timer->Node().Size().x, timer->GetExpiredWidth());
  EXPECT_GT(Part("Text").LocalScale().x, 1);

  timer->SetTime(7);
  game.Wait(0.5);
  EXPECT_EQ(TextOf("Text"), "00:07");
  EXPECT_FLOAT_EQ(timer->Node().Size().x, width);
  EXPECT_FLOAT_EQ(Part("Text").Size().x, textWidth);
  EXPECT_EQ(Part("Text").LocalScale(), kOne);
  EXPECT_TRUE(Part("Text").Get<Text>()->IsBestFit());
}

TEST_F(TimersTest, AnExpiredTextThatIsTooLongIsFittedIn) {
  // At size 200 without best fit the text outgrows the limit, so the width stops at the maximum
  // and best fit is switched on.
  const auto timer = MakeFrom<ActivityTimer>(R"(
    <Object extends="Kit/ActivityTimer"><Override name="Text"><Text size="200" bestFit="false"/></Override></Object>)");
  timer->SetTime(0);
  game.Wait(0.3);
  EXPECT_FLOAT_EQ(timer->Node().Size().x, ActivityTimer::MaxExpiredWidth);
  EXPECT_TRUE(Part("Text").Get<Text>()->IsBestFit());
}

TEST_F(TimersTest, TheStripRollsInBeforeTheClockGoes) {
  const auto timer = Make<Timer>("Kit/Timer");
  timer->Hide(true, Note("hidden"));
  game.Wait(0.25);
  EXPECT_EQ(Part("Clock").LocalScale(), kOne);
  game.Wait(0.15);
  EXPECT_EQ(Part("Substrate").LocalScale().x, 0);

  // This comes 0.4 seconds into hiding. Only "shown" may be noted, so an interrupted hide drops
  // its callback.
  timer->Show(false, Note("shown"));
  game.Wait(1);
  EXPECT_EQ(calls, "shown");
  EXPECT_EQ(Part("Clock").LocalScale(), kOne);
  EXPECT_EQ(Part("Substrate").LocalScale(), kOne);
}

TEST_F(TimersTest, AClockTicksOnceASecondAndRestsAtTwelve) {
  const auto clock = Make<Clock>("Kit/Clock");
  game.Wait(0.5);
  clock->SetEnable(true);
  game.Wait(2);
  // Two ticks give 180 degrees, so each turns the arrow by 90.
  EXPECT_FLOAT_EQ(Part("Arrow").LocalAngle(), 180);
  clock->SetEnable(false);
  game.Wait(2);
  EXPECT_EQ(Part("Arrow").LocalAngle(), 0);
}

}  // namespace
}  // namespace game::ui
