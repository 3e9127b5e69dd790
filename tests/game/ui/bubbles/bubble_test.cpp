/*
 * Checks three kinds of speech bubble: the timing of a hide and its callback, the size after a
 * change of state, and the side on which the tail ends up.
 */
#include "engine/ui/canvas_group.h"
#include "game/support/widget_test.h"
#include "game/ui/bubbles/factory_bubble.h"
#include "game/ui/bubbles/target_bubble.h"

namespace game::ui {
namespace {

using MessageBubbleTest = WidgetTest;

TEST_F(MessageBubbleTest, AHideTakesAFifthLongerUnlessAShowOvertakesIt) {
  const auto bubble = Make<SimpleBubble>("Kit/SimpleBubble");
  bubble->Init();
  bubble->Hide(true, 0.1f, 0, Note("overtaken"));
  bubble->Show(false);
  // The delay is 0.9 s and the hide takes 0.5 * 1.2 = 0.6 s, so the callback is due at 1.5 s,
  // between the checks at 1.45 s and 1.55 s.
  bubble->Hide(true, 0.5f, 0.9f, Note("hidden"));
  game.Wait(0.95);
  EXPECT_EQ(bubble->Node().Get<CanvasGroup>()->Alpha(), 1);
  game.Wait(0.5);
  EXPECT_EQ(calls, "");
  game.Wait(0.1);
  EXPECT_EQ(calls, "hidden");
}

TEST_F(MessageBubbleTest, AFactoryBubbleFitsItsPartsAtOnce) {
  const auto bubble = Make<FactoryBubble>("Kit/FactoryBubble");
  bubble->SetText("Come back later");
  bubble->EnableSecondState();
  // No frame passes before the sizes are read, so the layout must be redone inside the calls.
  const float withPicture = bubble->Node().Size().x;
  bubble->EnableThirdState();
  EXPECT_LT(bubble->Node().Size().x, withPicture);
}

TEST_F(MessageBubbleTest, TheArrowSitsOppositeTheStretch) {
  const auto bubble = Make<TargetBubble>("Kit/TargetBubble");
  bubble->SetStretchDirection(kRight);
  bubble->SetStretchDirection({-0.5f, 0});
  EXPECT_EQ(Part("Tail").Parent()->Name(), "Left");
  EXPECT_EQ(Part("Tail").LocalScale().x, -1);
  EXPECT_EQ(bubble->Node().Pivot().x, 0);
}

}  // namespace
}  // namespace game::ui
