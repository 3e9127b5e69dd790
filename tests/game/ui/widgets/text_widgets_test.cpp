/*
 * Checks texts that type themselves out, and a label that blinks. The colours and alphas of the
 * mesh quads show which characters are drawn and how far the tail has faded in. Callbacks are
 * counted in `calls`, and time passes only through the step functions.
 */
#include <fmt/core.h>

#include "engine/text/text.h"
#include "game/ui/widgets/animated_text.h"
#include "game/ui/widgets/smooth_text.h"
#include "support/engine_test.h"

namespace game::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SmoothTextTest : public support::EngineTest {
 protected:
  // In percent, for each character that is drawn.
  std::vector<int> Alphas() {
    std::vector<int> alphas;
    // One corner speaks for the whole character. Those not yet reached have no quad and are
    // missing from the result.
    for (const Quad& quad : smooth->Text()->GetMesh().Quads())
      alphas.push_back(RoundToInt(quad.corners[0].color.a * 100));
    return alphas;
  }
  Action Count() {
    return {smooth, [this] { ++calls; }};
  }

  Ref<SmoothText> smooth =
      Make(R"(<Object size="900 90"><Text/><SmoothText _label="#." _tailCount="2" _alphaStep="0.5"/></Object>)")
          ->Get<SmoothText>();
  int calls = 0;
};

TEST_F(SmoothTextTest, TypesCharactersAndNotTagsWithAFadingTail) {
  smooth->SetText("ё<color=#f00>жик</color>ами");
  smooth->Show(0.1f, Count());
  EXPECT_THAT(Alphas(), IsEmpty());
  StepSeconds(0.25);
  // After 0.25 s at 0.1 s each, two characters are typed out. The tail of two follows them, the
  // first at full alpha and the second one step of 0.5 lower.
  EXPECT_THAT(Alphas(), ElementsAre(100, 100, 100, 50));
  EXPECT_EQ(calls, 0);

  // Takes effect in the middle of the reveal: the rest of the seven characters, tags not counted,
  // arrives within five frames.
  smooth->SetSpeed(10);
  Step(5);
  EXPECT_EQ(Alphas(), std::vector(7, 100));
  EXPECT_EQ(calls, 1);
}

TEST_F(SmoothTextTest, WithoutTimeItActsInTheNextFrame) {
  smooth->SetText("a");
  smooth->Show(0, Count());
  // Even a time of 0 needs a step, so the callback does not run inside `Show` or `Hide`.
  Step();
  EXPECT_THAT(Alphas(), ElementsAre(100));
  smooth->Hide(0, Count());
  Step();
  EXPECT_THAT(Alphas(), IsEmpty());
  EXPECT_EQ(calls, 2);
}

TEST_F(SmoothTextTest, RefreshStopsItAndTheCallbackMayStartTheNextText) {
  smooth->SetText("ab");
  smooth->Show(0.1f, Count());
  smooth->Refresh();
  StepSeconds(1);
  EXPECT_EQ(calls, 0);

  // The outer callback only starts the second reveal and does not count, so the single call comes
  // from the inner one. The widget must be done with the first reveal before it runs the callback,
  // or it would spoil the new one.
  smooth->Show(0, {smooth, [this] { smooth->Show(0.1f, Count()); }});
  StepSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(Alphas(), ElementsAre(100, 100));
}

// In the label's colour of the moment the reveal started, over a highlight; `_removeHtmlTags` keeps the highlight in
// what has been typed out, though not in the tail.
TEST_F(SmoothTextTest, TypesOutInTheColourOfTheStartUnlessItLeavesTheTagsAlone) {
  for (const bool removeHtmlTags : {false, true}) {
    SCOPED_TRACE(removeHtmlTags);
    const Ref<SmoothText> typed = Make(fmt::format(R"(<Object size="900 90"><Text color="#336699"/>
        <SmoothText _label="#." _tailCount="2" _alphaStep="0.5" _removeHtmlTags="{}"/></Object>)",
                                                   removeHtmlTags))
                                      ->Get<SmoothText>();
    typed->SetText("a<color=#ff0000>bc</color>de");
    typed->Show(0.1f);
    // Changed after the reveal began, to tell the remembered colour from the current one.
    typed->Text()->SetColor(Color{0, 1, 0, 1});
    StepSeconds(0.25);
    std::vector<std::string> colors;
    for (const Quad& quad : typed->Text()->GetMesh().Quads()) {
      const Color color = quad.corners[0].color;
      colors.push_back(fmt::format("{:02x}{:02x}{:02x}/{}", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                                   RoundToInt(color.b * 255), RoundToInt(color.a * 100)));
    }
    // "a" and "b" are typed out, "c" and "d" are the tail. With the option on, the typed part
    // takes the label's present green and the red highlight, while the tail keeps the starting
    // colour. With it off, all four keep the starting colour.
    EXPECT_THAT(colors, removeHtmlTags ? ElementsAre("00ff00/100", "ff0000/100", "336699/100", "336699/50")
                                       : ElementsAre("336699/100", "336699/100", "336699/100", "336699/50"));
    StepSeconds(1);
    // The second character is "b", red in the finished text under either setting.
    EXPECT_EQ(typed->Text()->GetMesh().Quads()[1].corners[0].color.r, 1) << "the whole text as the label draws it";
  }
}

TEST_F(SmoothTextTest, FadesTheShadowItIsGivenAndNoOther) {
  const auto make = [&](const char* shadow) {
    return Make(fmt::format(R"(<Object size="900 90"><Text shadow="0 -4" shadowColor="#00000080"/>
        <SmoothText _label="#." {}/></Object>)",
                            shadow))
        ->Get<SmoothText>();
  };
  const Ref<SmoothText> withShadow = make(R"(_shadow="#.")");
  const Ref<SmoothText> without = make("");
  for (const Ref<SmoothText>& typed : {withShadow, without}) {
    typed->SetText("abcd");
    typed->Show(0.1f);
  }
  StepSeconds(0.2);
  // Half of the four characters are out after 0.2 s, so the shadow has half of its own alpha, and
  // 80 in hex is about 0.5. The label without `_shadow` keeps the full 0.5.
  EXPECT_NEAR(withShadow->Text()->ShadowColor().a, 0.5f * 0.5f, 0.03f);
  EXPECT_NEAR(without->Text()->ShadowColor().a, 0.5f, 0.01f);
  StepSeconds(1);
  EXPECT_NEAR(withShadow->Text()->ShadowColor().a, 0.5f, 0.01f);

  withShadow->Hide(0.1f);
  StepSeconds(1);
  EXPECT_EQ(withShadow->Text()->ShadowColor().a, 0);
}

using AnimatedTextTest = support::EngineTest;

TEST_F(AnimatedTextTest, BlinksTwiceAroundItsRestingScale) {
  const Ref<SceneObject> label = Make(R"(<Object scale="2"><Text/><AnimatedText _text="#."/></Object>)");
  label->Get<AnimatedText>()->PlayBlinkEffect(0);
  // One sample every 0.2 s: up, back, up, back, and a last one to show that no third blink
  // follows. The peak is 0.1 above the label's own scale of 2, to which it returns rather than to
  // 1.
  for (const float scale : {2.1f, 2.f, 2.1f, 2.f, 2.f}) {
    StepSeconds(0.2);
    EXPECT_NEAR(label->LocalScale().x, scale, 0.04f);
  }
}

}  // namespace
}  // namespace game::ui
