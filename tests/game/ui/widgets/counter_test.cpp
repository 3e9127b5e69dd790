/*
 * Checks that a count badge grows to its resting scale of 0.8, widens for longer numbers and
 * shrinks to nothing for an empty text.
 */
#include "game/ui/widgets/counter.h"
#include "game/support/widget_test.h"

namespace game::ui {
namespace {

using CountBadgeTest = WidgetTest;

TEST_F(CountBadgeTest, ShowsOnlySomethingAndWidensToIt) {
  const auto counter = Make<Counter>("Kit/Counter");
  counter->SetCount(3, true);
  const float narrow = counter->Node().Size().x;
  game.Wait(0.5);
  EXPECT_FLOAT_EQ(counter->Node().LocalScale().x, 0.8f);
  counter->SetCount(300, true);
  // The width follows at once, without a step.
  EXPECT_GT(counter->Node().Size().x, narrow);
  counter->SetText("", false);
  game.Wait(0.5);
  EXPECT_EQ(counter->Node().LocalScale(), kZero);
}

}  // namespace
}  // namespace game::ui
