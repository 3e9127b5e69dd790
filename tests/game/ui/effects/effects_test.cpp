/*
 * Checks colour, fade, scale and stencil effects through the values they leave on components,
 * without looking at pixels. Greying and darkening work on components recorded earlier, so what is
 * added later joins in only after an update call, and undoing returns to the recorded state. The
 * timed effects are stepped by hand, and `notes` collects one letter for each callback that ran,
 * in order.
 */
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "game/ui/effects/custom_canvas_scaler.h"
#include "game/ui/effects/fade.h"
#include "game/ui/effects/fading_object.h"
#include "game/ui/effects/gray_scale_text.h"
#include "game/ui/effects/grayscale_image.h"
#include "game/ui/effects/grayscale_objects.h"
#include "game/ui/effects/radial_fade.h"
#include "game/ui/effects/stencil.h"
#include "support/engine_test.h"

namespace game::ui {
namespace {

testing::Matcher<Color> IsColor(float r, float g, float b, float a) {
  // The tolerance covers expected values that are written with only four decimals.
  const auto near = [](float value) { return testing::FloatNear(value, 1e-4f); };
  return testing::FieldsAre(near(r), near(g), near(b), near(a));
}

class EffectsTest : public support::EngineTest, public Object {
 protected:
  Action Note(char mark) {
    return {this, [this, mark] { notes += mark; }};
  }

  std::string notes;
};

// Over a mask of the same number, over a smaller one, and over a larger one.
TEST(Stencil, EachComparisonDecidesWhereAPictureDraws) {
  // The picture's own number is the left operand: `Less` passes for 2 against a mask of 3, but not
  // against 1. `Disabled` lets everything through, just as `Always` does.
  const std::vector<std::tuple<StencilComparison, bool, bool, bool>> table = {
      {StencilComparison::Disabled, true, true, true},   {StencilComparison::Never, false, false, false},
      {StencilComparison::Less, false, false, true},     {StencilComparison::Equal, true, false, false},
      {StencilComparison::LessEqual, true, false, true}, {StencilComparison::Greater, false, true, false},
      {StencilComparison::NotEqual, false, true, true},  {StencilComparison::GreaterEqual, true, true, false},
      {StencilComparison::Always, true, true, true},
  };
  for (const auto& [comparison, same, smaller, larger] : table) {
    SCOPED_TRACE(EnumName(comparison));
    EXPECT_EQ(StencilPasses(comparison, 2, 2), same);
    EXPECT_EQ(StencilPasses(comparison, 2, 1), smaller);
    EXPECT_EQ(StencilPasses(comparison, 2, 3), larger);
  }
}

TEST_F(EffectsTest, GreyingAHierarchyCompoundsOnlyWhenForcedAndIsUndoneExactly) {
  const auto root = Make(R"(<Object><GrayscaleObjects/><Image/>
    <Object><Text color="1 0 0 0.5" outline="2" outlineColor="0 1 0 1"/></Object>
    <Object name="Doomed"><Image/></Object>
  </Object>)");
  const auto gray = root->Get<GrayscaleObjects>();
  const auto text = root->GetInChildren<Text>();
  gray->MakeGray(false, 0.8f);
  EXPECT_TRUE(gray->IsColor()) << "nothing is recorded yet";

  gray->InitComponents();
  // Destroyed after it was recorded, so the greying below must cope with an entry whose component
  // is gone.
  DestroyImmediate(root->FindChild("Doomed"));
  gray->MakeGray(false, 0.8f);
  gray->MakeGray(false, 0.1f);
  // The brightness of the colour is multiplied by the intensity: red gives 0.299 * 0.8 = 0.2392
  // and the green outline 0.587 * 0.8 = 0.4696. Alpha stays. The second call, with 0.1, changes
  // nothing because the hierarchy is grey already.
  EXPECT_THAT(text->GetColor(), IsColor(0.2392f, 0.2392f, 0.2392f, 0.5f));
  EXPECT_THAT(text->OutlineColor(), IsColor(0.4696f, 0.4696f, 0.4696f, 1));
  EXPECT_EQ(root->Get<Image>()->Grayscale(), 0.8f);

  const auto late = Make("<Object><Image grayscale='0.25'/></Object>", root)->Get<Image>();
  // Records the new image and applies the grey again. Images just have their value set, so they
  // stay at 0.8, but the text is multiplied once more: 0.8 * 0.2392 is about 0.191.
  gray->UpdateComponent();
  EXPECT_EQ(late->Grayscale(), 0.8f);
  EXPECT_NEAR(text->GetColor().r, 0.8f * 0.2392f, 1e-4f);

  gray->MakeColor(false);
  EXPECT_EQ(text->GetColor(), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(root->Get<Image>()->Grayscale(), 0);
  // The late image returns to the 0.25 it had when it was recorded, not to 0.
  EXPECT_EQ(late->Grayscale(), 0.25f);
}

// A switch that is off shows its icon grey, and a greyed dialog that is coloured again leaves it so.
TEST_F(EffectsTest, AGreyIconStaysAsGreyAsItsTemplateSaysWhenItsHierarchyIsColouredAgain) {
  const auto root = Make(R"(<Object><GrayscaleObjects/>
    <Object name="Off"><Image/><GrayscaleImage _intensity="0.7"/></Object>
  </Object>)");
  const auto off = root->FindChild("Off")->Get<Image>();
  EXPECT_EQ(off->Grayscale(), 0.7f);
  const auto gray = root->Get<GrayscaleObjects>();
  // Recorded while the icon is already at 0.7, which makes 0.7 the value that `MakeColor` goes
  // back to.
  gray->InitComponents();
  gray->MakeGray(false, 1);
  EXPECT_EQ(off->Grayscale(), 1);
  gray->MakeColor(false);
  EXPECT_EQ(off->Grayscale(), 0.7f);
}

TEST_F(EffectsTest, DecolorizingATextAlwaysStartsFromItsOwnColours) {
  const GrayScaleText gray(Make("<Object><Text color='#00f' shadowColor='#00f'/></Object>")->Get<Text>());
  // The strength is capped at 1, which leaves only the brightness of blue, 0.114.
  gray.Decolorize(1.5f);
  EXPECT_THAT(gray.Text()->ShadowColor(), IsColor(0.114f, 0.114f, 0.114f, 1));
  gray.Decolorize(0.5f);
  // Here the strength mixes the colour with its grey: red is 0.114 / 2 = 0.057 and blue is (1 +
  // 0.114) / 2 = 0.557. Starting from the grey of the previous call would have left blue at 0.114.
  EXPECT_THAT(gray.Text()->GetColor(), IsColor(0.057f, 0.057f, 0.557f, 1));
  gray.MakeColor();
  EXPECT_EQ(gray.Text()->GetColor(), (Color{0, 0, 1, 1}));
}

TEST_F(EffectsTest, DarkeningKeepsAlphaAndSurvivesARecordingAndItsOwner) {
  const auto root = Make("<Object><Text color='1 0.5 0 1'/></Object>");
  const auto text = root->Get<Text>();
  auto fading = std::make_unique<FadingObject>(root);
  // Set after the colours were recorded, yet it must survive, since darkening writes only red,
  // green and blue.
  text->SetAlpha(0.8f);
  fading->Fade(0.3f);
  const auto late = Make("<Object><Image/></Object>", root)->Get<Image>();
  fading->UpdateComponents();
  // Each channel is multiplied by 1 - 0.3, so 0.5 becomes 0.35.
  EXPECT_THAT(text->GetColor(), IsColor(0.7f, 0.35f, 0, 0.8f));
  EXPECT_THAT(late->GetColor(), IsColor(0.7f, 0.7f, 0.7f, 1));

  fading->Fade(1, true, 2);
  StepSeconds(1);
  // Halfway from 0.3 to 1 the darkness is 0.65, which leaves 0.35 of the red.
  EXPECT_NEAR(text->GetColor().r, 0.35f, 0.02f);
  // An immediate value also ends the running animation; otherwise the next steps would darken the
  // text again.
  fading->Fade(0);
  Step(5);
  EXPECT_THAT(text->GetColor(), IsColor(1, 0.5f, 0, 0.8f));

  fading->Fade(1, true, 2);
  // The animation has to end with its owner, or later frames would go on darkening the text.
  fading.reset();
  Step(5);
  EXPECT_EQ(text->GetColor().r, 1);
}

TEST_F(EffectsTest, ABackdropThatIsTurnedBackDropsTheFirstCompletion) {
  const auto root = Make("<Object><Fade/><CanvasGroup/></Object>");
  const auto fade = root->Get<Fade>();
  fade->Init();
  EXPECT_FALSE(root->IsActive());
  // With a time of 0 the alpha is in place on return, in spite of the 5 that follows it.
  fade->EnableFade(0.6f, 0, 5, Note('a'));
  EXPECT_EQ(root->Get<CanvasGroup>()->Alpha(), 0.6f);

  fade->EnableFade(1, 1, 0, Note('b'));
  Step(10);
  fade->DisableFade(0.2f, 0, Note('c'));
  Step(5);
  EXPECT_TRUE(root->IsActive());
  // The state flips as soon as the fade out begins, while the object stays active until the fade
  // is over. Only then is it switched off.
  EXPECT_FALSE(fade->IsEnable());
  StepSeconds(1);
  EXPECT_FALSE(root->IsActive());
  EXPECT_EQ(notes, "ac");
}

TEST_F(EffectsTest, TheCurtainMovesWhileTheGameIsPausedAndFollowsItsRectangle) {
  const auto root = Make("<Object size='1080 2048'><Image/><RadialFade/></Object>");
  const auto fade = root->Get<RadialFade>();
  // Fetches the material anew on each call, so it sees the current values. `std::get` throws if
  // the image carries another effect.
  const auto curtain = [root] { return std::get<CurtainEffect>(root->Get<Image>()->GetMaterial().effect); };
  fade->Init();
  Time::SetScale(0);
  fade->EnableFade(1.5f, 0.4f, 0, Note('a'));
  StepSeconds(0.2);
  // The target of 1.5 is capped at 1, so half of the 0.4 s leaves the curtain half open. Uncapped,
  // it would be at about 0.25.
  EXPECT_NEAR(curtain().opening, 0.5f, 0.1f);
  StepSeconds(0.3);
  EXPECT_EQ(curtain().opening, 0);

  root->SetSize({1080, 0.5f});
  // The height counts as at least 1, which gives 1080 / 1 rather than 1080 / 0.5 = 2160.
  EXPECT_EQ(curtain().aspect, 1080);
  fade->DisableFade(0.1f, 0.1f, Note('b'));
  StepSeconds(0.3);
  EXPECT_FALSE(root->IsActive());
  EXPECT_EQ(notes, "ab");
}

TEST_F(EffectsTest, MaintainScaleUndoesItsParentsScaleUnlessThatIsZero) {
  const auto root = Make("<Object scale='2 4'><Object><MaintainScale/></Object></Object>");
  Step();
  root->SetLocalScale({0, 1});
  Step();
  // One zero axis is enough to leave both alone: y keeps 1 / 4 = 0.25 although the parent's y
  // scale is now 1.
  EXPECT_EQ(root->Child(0).LocalScale(), (Vec2{0.5f, 0.25f}));
}

TEST(CanvasScalingTest, AnInsetShrinksTheSceneUntilTheWholeLayoutFitsAboveIt) {
  for (const float width : {1080.0f, 1536.0f}) {
    // Declared before the runtime and therefore destroyed after it.
    const support::LogWatch log;
    RuntimeOptions options = OptionsForThisBuild();
    options.screenSize = {width, 2048};
    Runtime runtime(options);
    Assets::AddFile("Test/Scaled.xml", R"(<Object name="Scaled"><CanvasScaler/><UpdateCanvasScale _canvasScaler="#."/>
      <CustomCanvasScaler _parent="#." _canvasScaler="#." _rectTransform="#Canvas"/>
      <Object name="Canvas" anchor="stretch"/>
    </Object>)");
    const auto scaler = Assets::Instantiate<CustomCanvasScaler>("Test/Scaled");
    const SceneObject& canvas = scaler->Node().Child(0);
    runtime.Step(0.01);
    // A screen as narrow as the layout is fitted by its width, a wider one by its height.
    EXPECT_EQ(scaler->Node().Get<CanvasScaler>()->MatchWidthOrHeight(), width > 1080 ? 1 : 0);

    scaler->ShiftBottom(150, 0);
    // The canvas keeps its full layout height and is drawn smaller instead, with its top still at
    // 1024, half of the screen's 2048.
    EXPECT_NEAR(canvas.Size().y, 2048, 15) << width;
    EXPECT_NEAR(canvas.WorldRect().max.y, 1024, 0.01f);
    EXPECT_NEAR(canvas.WorldRect().Width(), width, 0.01f);
    // Replaces the bottom inset instead of adding to it: the lower edge is back at -1024 and now
    // the upper one gives way.
    scaler->ShiftUp(150);
    EXPECT_NEAR(canvas.WorldRect().min.y, -1024, 0.01f);
    EXPECT_LT(canvas.WorldRect().max.y, 900);
  }
}

}  // namespace
}  // namespace game::ui
