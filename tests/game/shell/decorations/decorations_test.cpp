/*
 * Tests small visual components by building an object from markup, letting a frame pass and
 * reading what the component wrote to its neighbours, such as a scale, a material or a size. Most
 * need that Step, because they do their work in the frame update; the header limiter answers the
 * resize itself.
 */
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/shell/decorations/ui_shine_controller.h"
#include "support/engine_test.h"

namespace game::shell {
namespace {

using DecorationsTest = support::EngineTest;

TEST_F(DecorationsTest, ACandleWaversSmoothlyAroundItsOwnScale) {
  // With a base scale of zero the candle has to waver around the object's own scale of 2, not
  // shrink to nothing.
  const Ref<SceneObject> candle = Make(R"(<Object scale="2"><CanvasGroup/><CandleFlicker baseScale="0 0"/></Object>)");
  std::vector<float> alphas;
  for (int i = 0; i < 300; ++i) {
    Step();
    alphas.push_back(candle->Get<CanvasGroup>()->Alpha());
    ASSERT_NEAR(candle->LocalScale().x, 2, 0.1f);
    // On the first frame the index is held at 0, so the alpha is compared with itself.
    ASSERT_NEAR(alphas.back(), alphas[std::max(i - 1, 0)], 0.1f);
  }
  EXPECT_GT(std::ranges::max(alphas) - std::ranges::min(alphas), 0.15f);
}

TEST_F(DecorationsTest, ARopeReachesItsTarget) {
  const Ref<SceneObject> root = Make(R"(
    <Object>
      <Object pos="10 10" size="100 8" pivot="left"><RopeComponent target="#End" start_distance="100"/></Object>
      <Object name="End" pos="-200 300"/>
    </Object>)");
  Step();
  // With the pivot at the left, (100, 0) is the rope's far end. The target lies about 358 units
  // from the rope's start, so the rope must turn and also reach 3.58 times its length.
  EXPECT_LT(Distance(root->Child(0).ToWorld({100, 0}), {-200, 300}), 0.01f);
}

TEST_F(DecorationsTest, TheShineFollowsItsLocationButReplacesNoOtherEffect) {
  const Ref<SceneObject> shiny = Make("<Object><Image/><UIShineController/></Object>");
  shiny->Get<UIShineController>()->shineLocation = 0.7f;
  const Ref<SceneObject> round = Make("<Object><Image/></Object>");
  // The effect is set before the controller is added. A material holds one effect at a time, so
  // writing the shine would wipe out the ellipse.
  round->Get<Image>()->GetMaterial().effect = EllipseEffect{};
  round->Add<UIShineController>();
  Step();
  EXPECT_EQ(std::get<ShineEffect>(shiny->Get<Image>()->GetMaterial().effect).location, 0.7f);
  EXPECT_TRUE(std::holds_alternative<EllipseEffect>(round->Get<Image>()->GetMaterial().effect));
}

TEST_F(DecorationsTest, TheUnderlineLiesUnderTheLastLine) {
  const Ref<Text> label = Make(R"(<Object size="600 300"><Text/><UITextUnderlineLastLine/></Object>)")->Get<Text>();
  const Ref<SceneObject> underline = label->Node().FindChild("_Underline");
  // Without text there is no last line, so the underline exists but stays hidden.
  EXPECT_FALSE(underline->IsActive());

  label->SetText("A long first line\nend");
  Step();
  EXPECT_TRUE(underline->IsActive());
  // The width is that of "end" alone; the longer first line must not count.
  EXPECT_NEAR(underline->Size().x, Text::Measure("end", {}).x, 0.5f);
  EXPECT_NEAR(underline->WorldRect().Center().x, 0, 0.5f);
  EXPECT_NEAR(underline->WorldPosition().y, -40, 8);
}

TEST_F(DecorationsTest, AHeaderStopsGrowingAndShrinksItsTextInstead) {
  const Ref<SceneObject> header = Make(R"(
    <Object size="100 50"><Text/><HeaderLimiter _headerRectTransform="#." _text="#." _maxWidth="300"/></Object>)");
  // No Step follows: the width is cut from 450 to 300 during the resize and the height is kept. At
  // 299 the text returns to its normal fitting.
  header->SetSize({450, 60});
  EXPECT_EQ(header->Size(), (Vec2{300, 60}));
  EXPECT_TRUE(header->Get<Text>()->IsBestFit());
  header->SetSize({299, 60});
  EXPECT_FALSE(header->Get<Text>()->IsBestFit());
}

}  // namespace
}  // namespace game::shell
