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
  EXPECT_THAT(Alphas(), ElementsAre(100, 100, 100, 50));
  EXPECT_EQ(calls, 0);

  smooth->SetSpeed(10);
  Step(5);
  EXPECT_EQ(Alphas(), std::vector(7, 100));
  EXPECT_EQ(calls, 1);
}

TEST_F(SmoothTextTest, WithoutTimeItActsInTheNextFrame) {
  smooth->SetText("a");
  smooth->Show(0, Count());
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

  smooth->Show(0, {smooth, [this] { smooth->Show(0.1f, Count()); }});
  StepSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(Alphas(), ElementsAre(100, 100));
}

using AnimatedTextTest = support::EngineTest;

TEST_F(AnimatedTextTest, BlinksTwiceAroundItsRestingScale) {
  const Ref<SceneObject> label = Make(R"(<Object scale="2"><Text/><AnimatedText _text="#."/></Object>)");
  label->Get<AnimatedText>()->PlayBlinkEffect(0);
  for (const float scale : {2.1f, 2.f, 2.1f, 2.f, 2.f}) {
    StepSeconds(0.2);
    EXPECT_NEAR(label->LocalScale().x, scale, 0.04f);
  }
}

}  // namespace
}  // namespace game::ui
