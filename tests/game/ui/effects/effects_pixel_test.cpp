/*
 * Renders small scenes and compares single pixels with expected colours. Points are measured from
 * the centre of the screen. `Shows` looks at the picture that `Shoot` took, so a changed scene
 * must be shot again before it is checked.
 */
#include "engine/ui/canvas_group.h"
#include "game/ui/effects/blur.h"
#include "game/ui/effects/mask_stencil.h"
#include "game/ui/effects/radial_fade.h"
#include "support/render_test.h"

namespace game::ui {
namespace {

using EffectsPixelTest = support::RenderTest;

TEST_F(EffectsPixelTest, AStencilMaskClipsNewChildrenAtOnceButNotMarkedOnes) {
  const auto mask = Make("<Object size='400 400'><Image sprite='kit_white_circle'/><MaskStencil/></Object>");
  Make("<Object size='900 900'><Image color='#f00'/></Object>", mask);
  Make("<Object pos='400 0'><IgnoreMaskStencil/><Object size='50 50'><Image color='#0f0'/></Object></Object>", mask);
  Shoot();
  // The circle has a radius of 200: (0, 170) lies inside it, while (170, 170) is about 240 from
  // the centre and so is cut off, although it is within the mask's square.
  EXPECT_TRUE(Shows({0, 170}, "#f00"));
  EXPECT_TRUE(Shows({170, 170}, "#000"));
  EXPECT_TRUE(Shows({400, 0}, "#0f0"));
}

TEST_F(EffectsPixelTest, ShaderMasksFindTheLatestMaskOfTheirNumber) {
  const auto root = Make(R"(<Object>
    <Object pos="0 600" size="100 100"><Image/><MaskStencil StencilID="3"/></Object>
    <Object name="Mask" size="400 400"><Image sprite="kit_white_circle"/><MaskStencil StencilID="3"/></Object>
    <Object size="900 900"><Image color="#f00"/><ImageSimpleMask _maskLayer="3"/></Object>
    <Object size="900 900"><Image color="#00f"/><ImageMasked _maskLayer="3" _compareFunction="6"/></Object>
    <Object pos="0 -700" size="400 400"><Image/><ImageCircleMask _scaleY="0.5" _colorMask="4"/></Object>
  </Object>)");
  Shoot();
  EXPECT_TRUE(Shows({0, 0}, "#f00"));
  EXPECT_TRUE(Shows({170, 170}, "#00f"));
  EXPECT_TRUE(Shows({400, 0}, "#00f"));
  // Halving the height leaves an ellipse 200 wide and 100 high from its centre at y = -700. A
  // point 170 to the side is inside, and one 120 along y is outside.
  EXPECT_TRUE(Shows({170, -700}, "#0f0"));
  EXPECT_TRUE(Shows({0, -580}, "#000"));

  // Number 3 now belongs only to the small mask at y = 600, so the centre counts as outside and
  // turns blue.
  root->FindChild("Mask")->Get<MaskStencil>()->SetStencilIDMask(4);
  Shoot();
  EXPECT_TRUE(Shows({0, 0}, "#00f"));
}

TEST_F(EffectsPixelTest, TheCurtainGoesFromAllThroughACircleToNothing) {
  const auto fade = Make("<Object size='1080 2048'><Image/><RadialFade _color='#00f'/></Object>")->Get<RadialFade>();
  // Values outside 0 to 1 act like the nearest end: -3 covers everything and 7 uncovers even the
  // corners.
  fade->SetFade(-3);
  Shoot(0.25f);
  EXPECT_TRUE(Shows({0, 0}, "#00f"));
  fade->SetFade(0.35f);
  Shoot(0.25f);
  // The same two distances hold along both axes, so the opening is a circle although the rectangle
  // is 1080 by 2048.
  for (const Vec2 direction : {kRight, kDown}) {
    EXPECT_TRUE(Shows(direction * 320, "#000"));
    EXPECT_TRUE(Shows(direction * 460, "#00f"));
  }
  fade->SetFade(7);
  Shoot(0.25f);
  EXPECT_TRUE(Shows({538, 1022}, "#000"));
}

TEST_F(EffectsPixelTest, BlurSoftensTheLocationAfterItsDelay) {
  const auto root = Make(R"(<Object><Camera subject="#Location"/>
    <Blur _camera="#." _texture="#Still" _canvasGroup="#Still"/>
    <Object name="Location" size="400 400"><Image/></Object>
    <Object name="Still"><RawImage/><CanvasGroup/></Object>
  </Object>)");
  const auto group = root->GetInChildren<CanvasGroup>();
  root->Get<Blur>()->Init();
  EXPECT_EQ(group->Alpha(), 1);
  Step(2);
  EXPECT_EQ(group->Alpha(), 0);

  root->Get<Blur>()->EnableBlur(true, 0.1f, 0.1f);
  StepSeconds(0.3);
  Shoot();
  EXPECT_TRUE(Shows({0, 0}, "#fff"));
  // On the very edge of the 400 wide picture, white and black blend to about half grey.
  EXPECT_TRUE(Shows({200, 0}, "#808080", 32));
}

}  // namespace
}  // namespace game::ui
