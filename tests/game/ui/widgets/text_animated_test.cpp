/*
 * Checks that a header's letters appear one after another and that its pop and wave animations
 * report their ends. Visible letters are counted from the quads of the text mesh, since a hidden
 * letter produces none.
 */
#include "game/ui/widgets/text_animated.h"
#include "game/support/widget_test.h"

namespace game::ui {
namespace {

class TextAnimatedTest : public WidgetTest {
 protected:
  // Each is drawn as a shadow, an outline and a filling.
  size_t VisibleLetters() const { return header->Node().Get<Text>()->GetMesh().Quads().size() / 3; }

  Ref<TextAnimated> header = Make<TextAnimated>("Kit/AnimatedHeader");
};

TEST_F(TextAnimatedTest, LettersPopUpInTurn) {
  header->SetText("ЁЖИ");
  header->Hide();
  EXPECT_EQ(VisibleLetters(), 0u);
  header->PlayScaleOneAfterAnotherAnimation(0.2f, 0.1f, Note("done"));
  game.Step(8);
  EXPECT_EQ(VisibleLetters(), 1u);
  game.Step(14);
  EXPECT_EQ(VisibleLetters(), 3u);
  // All letters are visible, but the callback waits until the last one is fully grown.
  EXPECT_EQ(calls, "");
  game.Step(4);
  EXPECT_EQ(calls, "done");
}

TEST_F(TextAnimatedTest, TheEndOfAnEarlierPlayDoesNotFreezeALaterOne) {
  header->SetText("ABC");
  header->PlayScaleOneAfterAnotherAnimation(0.1f, 0, Note("pop "));
  header->PlayWaveAnimation(0.2f, 0.5f, Note("wave"));
  // The pop ends while the wave is still running, and must not stop it.
  game.Wait(1.1);
  EXPECT_EQ(calls, "pop ");
  game.Wait(0.2);
  EXPECT_EQ(calls, "pop wave");
  EXPECT_EQ(VisibleLetters(), 3u);
}

TEST_F(TextAnimatedTest, AnEmptyTextCompletesAtOnce) {
  // No text has been set, so there is nothing to wait for.
  header->PlayScaleOneAfterAnotherAnimation(1, 1, Note("pop "));
  header->PlayWaveAnimation(1, 1, Note("wave"));
  EXPECT_EQ(calls, "pop wave");
}

}  // namespace
}  // namespace game::ui
