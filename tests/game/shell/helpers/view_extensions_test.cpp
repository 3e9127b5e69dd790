/*
 * Checks the small helpers for rectangles, pointers, particles, colours, tweens, layout elements
 * and buttons. Each test builds its objects from inline markup with Make, calls a helper, steps
 * frames where the effect takes time, and compares the result with values worked out by hand. When
 * Make is given a second object, that one is the parent, and its scale enters the expected
 * numbers.
 */
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/shell/helpers/color_extensions.h"
#include "game/shell/helpers/control_extensions.h"
#include "game/shell/helpers/game_object_extensions.h"
#include "game/shell/helpers/graphic_extensions.h"
#include "game/shell/helpers/layout_extensions.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "support/engine_test.h"

namespace game::shell {
namespace {

using ViewExtensionsTest = support::EngineTest;

TEST_F(ViewExtensionsTest, MovingThePivotLeavesTheRectangleInPlace) {
  const Ref<SceneObject> panel = Make("<Object pos='50 100' size='200 400'/>", Make("<Object pos='0 40' scale='2'/>"));
  const Rect before = panel->WorldRect();
  RectTransformExtensions::SetPivotToGlobalPosition(panel, {999, 440});
  EXPECT_EQ(panel->WorldRect(), before);
  // The parent sits at y 40 with scale 2, so world y 440 is (440 - 40) / 2 = 200 locally. The x of
  // 999 has no say: the pivot ends at 0.
  EXPECT_EQ(panel->LocalPosition(), (Vec2{0, 200}));
}

TEST_F(ViewExtensionsTest, OffBoundsPositionsClearTheChosenSide) {
  const Ref<SceneObject> bounds = Make("<Object pos='100 0' size='400 600'/>");
  const Ref<SceneObject> panel = Make("<Object pos='5 7' size='50 20'/>", Make("<Object scale='2'/>"));
  // In world units the panel is 100 by 40. To the left it must be centred at -100 - 50 = -150,
  // which is -75 under the parent's scale of 2; upwards it is 300 + 20 = 320, or 160. The other
  // axis keeps its value, and a direction that names no side changes nothing.
  const std::pair<Vec2, Vec2> cases[] = {
      {kLeft, {-75, 7}}, {kRight, {175, 7}}, {kUp, {5, 160}}, {kDown, {5, -160}}, {kOne, {5, 7}}};
  for (const auto& [direction, place] : cases) {
    EXPECT_EQ(RectTransformExtensions::GetLocalPositionOffBoundsByDirection(bounds, panel, direction), place);
  }
}

TEST_F(ViewExtensionsTest, ThePointerTestIncludesTheBorderAndIgnoresScale) {
  const Ref<SceneObject> panel = Make("<Object pos='100 0' size='40 40' scale='3'/>");
  // Unscaled, the panel spans 80 to 120, so 120 is on the border and 121 is outside. With the
  // scale of 3 it would reach 160.
  for (const auto& [x, isOver] : {std::pair{120.0f, true}, {121.0f, false}}) {
    Input::MovePointer({x, 0});
    Step();
    EXPECT_EQ(GameObjectExtensions::CheckMouseClickOnObject(panel), isOver);
  }
}

TEST_F(ViewExtensionsTest, ParticleOrdersRiseWithTheChildIndex) {
  const Ref<SceneObject> effect = Make(R"(<Object><ParticleSystem/><Object><ParticleSystem/></Object>
    <Object><Object/><Object><ParticleSystem/></Object></Object><Object active="false"><ParticleSystem/></Object></Object>)");
  ParticleSystemExtensions::SetSortingLayerAndOrderAllParticleSystems(effect, "Default", 10);
  std::vector<int> orders;
  for (const auto& emitter : effect->GetAllInChildren<ParticleSystem>(true))
    orders.push_back(emitter->OwnSorting()->Order());
  // Child indices add up along the path from the root: the emitter nested under child 1 is itself
  // child 1, giving 10 + 1 + 1 = 12. The inactive child 2 is numbered too, as 10 + 2.
  EXPECT_THAT(orders, testing::ElementsAre(10, 10, 12, 12));
  // A null root must be accepted without a crash.
  ParticleSystemExtensions::SetSortingLayerAndOrderAllParticleSystems(nullptr, "Default", 10);
}

TEST_F(ViewExtensionsTest, StoppingParticlesCutsTheirLifeOnlyWhenGivenOne) {
  using namespace ParticleSystemExtensions;
  const auto effect = Make("<Object><ParticleSystem burst='3' life='4'/></Object>")->Get<ParticleSystem>();
  // A time of 0 leaves the lifetime of 4 as it was.
  StopParticleSystems(effect, 0);
  EXPECT_EQ(GetRemainingLifetime(effect), 4);
  PlayAllParticleSystems(effect);
  EXPECT_EQ(effect->ParticleCount(), 3);
  StopAllParticleSystems(effect, 0.1f, true);
  // The final true removes the particles at once, with no frame in between. With none left the
  // result is a hugely negative number, not 0, so callers must not take it for a duration.
  EXPECT_LT(GetRemainingLifetime(effect), -1e38f);
}

TEST_F(ViewExtensionsTest, TheSharedEffectsShowSomethingAndDieOutWhenStopped) {
  // Runs over whatever templates the folder holds, so a newly added effect is held to the same
  // rule: particles by frame 15, and none 7 frames after a stop with 0.1 s.
  for (const std::string& path : Assets::ListTemplates("Particles")) {
    const Ref<SceneObject> effect = Assets::Instantiate(path);
    const auto count = [effect] {
      int particles = 0;
      for (const auto& emitter : effect->GetAllInChildren<ParticleSystem>()) particles += emitter->ParticleCount();
      return particles;
    };
    Step(15);
    EXPECT_GT(count(), 0) << path;
    ParticleSystemExtensions::StopAllParticleSystems(effect, 0.1f);
    Step(7);
    EXPECT_EQ(count(), 0) << path;
  }
}

TEST_F(ViewExtensionsTest, ColorsAreRoundedDown) {
  using namespace ColorExtensions;
  // 0.5 * 255 = 127.5, which is cut to 127, or 7F, rather than rounded to 128.
  EXPECT_EQ(ConvertColorToHex({1, 0.5f, 0, 1}), "#FF7F00FF");
  EXPECT_EQ(ConvertColorToColor32({1, 0.5f, 0, 1}), (Color32{255, 127, 0, 255}));
  EXPECT_EQ(ConvertColor32ToColor({255, 0, 255, 255}), ConvertHexToColor("#ff00ff"));
}

TEST_F(ViewExtensionsTest, AGraphicsAlphaIsClampedAndAShadowsIsNot) {
  const auto label = Make("<Object><Text color='#ffffff00'/></Object>")->Get<Text>();
  // Both tweens aim at 1.5 from the same label, and 0.2 s is enough for both to end.
  ImageExtensions::LeanAlpha(label, 1.5f, 0.1f);
  ShadowExtensions::LeanAlpha(label, 1.5f, 0.1f);
  StepSeconds(0.2);
  EXPECT_EQ(label->Alpha(), 1);
  EXPECT_EQ(ShadowExtensions::GetAlpha(label), 1.5f);
}

TEST_F(ViewExtensionsTest, AOneAxisSlideHoldsTheOtherAxis) {
  const Ref<SceneObject> panel = Make("<Object pos='0 5'/>");
  RectTransformExtensions::LeanMoveAnchoredX(panel, 100, 1);
  // Set after the slide began, yet the next frame restores 5: the tween writes both axes, using
  // the y it found at its start.
  RectTransformExtensions::SetAnchoredPositionY(panel, 99);
  Step();
  EXPECT_EQ(panel->AnchoredPosition().y, 5);
}

TEST_F(ViewExtensionsTest, APreferredWidthPassesOnlyWholeNumbers) {
  const auto element = Make("<Object><LayoutElement preferredWidth='100'/></Object>")->Get<LayoutElement>();
  std::vector<float> widths;
  // The width grows by 51 / 4 = 12.75 a frame, so 112.75, 125.5 and 138.25 are cut to whole
  // numbers before 151 is reached. The nine frames run past the end to show that no further change
  // is reported.
  LayoutElementExtensions::SetPreferredWidth(element, 151, 4 * kFrame, 0, {},
                                             {element, [&] { widths.push_back(element->PreferredWidth()); }});
  Step(9);
  EXPECT_THAT(widths, testing::ElementsAre(112, 125, 138, 151));
}

TEST_F(ViewExtensionsTest, AButtonDipsDimsAndReportsAMissingCaption) {
  const auto button =
      Make("<Object scale='2'><Image/><Button/><Object name='Caption'><Text/></Object></Object>")->Get<Button>();
  ButtonExtensions::PlayPressAnimation(button);
  Step(6);
  // The animation sets absolute scales, 0.9 and then 1, so the button's own scale of 2 is not
  // restored.
  EXPECT_EQ(button->Node().LocalScale(), kOne * 0.9f);
  Step(6);
  EXPECT_EQ(button->Node().LocalScale(), kOne);

  ButtonExtensions::SetInteractable(button, false);
  EXPECT_EQ(button->TargetGraphic()->Alpha(), 0.5f);

  // The button does have a child with a Text, but the helper does not accept it as the caption:
  // the text stays empty and one error is reported.
  ButtonExtensions::SetText(button, "Play");
  EXPECT_EQ(button->Node().GetInChildren<Text>()->GetText(), "");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace game::shell
