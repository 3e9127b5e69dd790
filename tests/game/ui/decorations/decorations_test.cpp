/*
 * Checks small interface decorations, most of them built from inline XML so that their settings
 * stand next to the expected numbers. Covered are looping pictures, a blink with callbacks,
 * particles on tagged parts, positions along an arc, and scroll pages that fade and have dots.
 */
#include "engine/animation/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/support/widget_test.h"
#include "game/ui/decorations/animation_frame.h"
#include "game/ui/decorations/blink_object.h"
#include "game/ui/decorations/build_complete_particles.h"
#include "game/ui/decorations/objects_on_curve.h"
#include "game/ui/decorations/progress_point.h"
#include "game/ui/decorations/transparent_scroll_items.h"

namespace game::ui {
namespace {

using UiDecorationsTest = WidgetTest;

TEST_F(UiDecorationsTest, FramesWrapAndDropTheOvershoot) {
  const auto frames = MakeFrom<Image>(R"(<Object>
    <Image/><AnimationFrame _image="#." _sprites="icon_star icon_energy" _delay="0.02"/></Object>)");
  for (const char* name : {"icon_star", "icon_energy", "icon_star", "icon_energy", "icon_star"}) {
    EXPECT_EQ(frames->GetSprite()->Name(), name);
    // At 60 frames a second, two frames take 0.033 s against a delay of 0.02 s. Carrying over the
    // extra 0.013 s would flip a later picture after a single frame and break the even pairs.
    game.Step(2);
  }
}

TEST_F(UiDecorationsTest, ABlinkReportsEachHalfAndEndsAtItsFirstScale) {
  const auto blink = MakeFrom<BlinkObject>(R"(<Object scale="2"><BlinkObject _obj="#."/></Object>)");
  blink->Play(2, 1.07f, 0.2f, 0, Note("."), Note("up "), Note("down "));
  game.Wait(0.9);
  EXPECT_EQ(calls, "up down up down .");
  // The object starts at scale 2, so a blink that ended at a fixed scale of 1 would be caught.
  EXPECT_EQ(blink->Node().LocalScale(), (Vec2{2, 2}));
}

TEST_F(UiDecorationsTest, OnlyTaggedPartsSparkle) {
  MakeFrom<BuildCompleteParticles>(R"(<Object><BuildCompleteParticles/>
    <Object name="Wall"><Object name="Roof" tag="NeedBuildParticles"><Image sprite="icon_star"/></Object></Object>
    </Object>)")
      ->AddBuildCompleteParticles();
  ASSERT_EQ(stage->GetAllInChildren<ParticleSystem>().size(), 1u);
  // The tagged part lies two levels down, so the search has to go through the whole tree and pass
  // over its untagged parent.
  EXPECT_TRUE(Part("Roof").GetInChildren<ParticleSystem>());
}

TEST_F(UiDecorationsTest, AnArcIsCentredOnItsDirection) {
  const auto arc = MakeFrom<ObjectsOnCurve>(R"(<Object pos="10 0" scale="2">
    <ObjectsOnCurve _radius="100" _stepAngle="30" _direction="90"/></Object>)");
  // Three objects 30 degrees apart around 90 sit at 60, 90 and 120 degrees, and 100 * cos 60 = 50.
  EXPECT_NEAR(arc->GetLocalPosition(3, 0).x, 50, 0.01f);
  EXPECT_NEAR(arc->GetLocalPosition(3, 2).x, -50, 0.01f);
  // A single object sits at 90 degrees, locally (0, 100). Scale 2 and the offset of 10 turn that
  // into (10, 200).
  EXPECT_NEAR(Distance(arc->GetGlobalPosition(1, 0), {10, 200}), 0, 0.01f);
}

TEST_F(UiDecorationsTest, PagesFadeOffCentreAndEachHasADotUnlessItIsAlone) {
  MakeFrom<SceneObject>(R"(<Object>
    <Object name="List" size="400 400">
      <ScrollView content="#Content"/>
      <Object name="Content" size="400 400">
        <Object name="First" pos="-700 0"/>
        <Object name="Second" pos="-300 0"/>
        <Object name="Third" pos="100 0">
          <CanvasGroup/><TransparentScrollItems _scrollRect="#List" _canvasGroup="#." _widthItem="400"/>
        </Object>
      </Object>
    </Object>
    <Object extends="Kit/PageDots" with.list="#List"/></Object>)");
  game.Step();
  // The page is placed 100 off the centre, a quarter of its item width of 400, and is half faded
  // there.
  EXPECT_FLOAT_EQ(Part("Third").Get<CanvasGroup>()->Alpha(), 0.5f);
  const auto dots = game.FindAll<ProgressPoint>();
  ASSERT_EQ(dots.size(), 3u);
  EXPECT_FALSE(dots[1]->Node().Child(0).IsActive());
  // The third page lies nearest to the centre, so its dot is the one lit.
  EXPECT_TRUE(dots[2]->Node().Child(0).IsActive());

  DestroyImmediate(Part("First"));
  DestroyImmediate(Part("Second"));
  game.Step();
  EXPECT_FALSE(game.Find<ProgressPoint>());
}

}  // namespace
}  // namespace game::ui
