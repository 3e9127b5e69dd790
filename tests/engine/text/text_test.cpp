/*
 * Checks text from measuring to drawing: preferred sizes, the order and colours of the quads in
 * the mesh, poses of single characters, pixel density and the atlas that holds the glyphs. The
 * fixture makes a label 400 by 100, and the tests change it and read its sizes or mesh straight
 * away, without stepping a frame. The atlas test asks the shared default atlas directly.
 */
#include "engine/text/text.h"

#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TextTest : public support::EngineTest {
 protected:
  Ref<Text> MakeText(const std::string& attributes) {
    return Make(R"(<Object name="Label" size="400 100"><Text )" + attributes + "/></Object>")->Get<Text>();
  }
};

float Width(const Quad& quad) {
  return quad.corners[2].position.x - quad.corners[0].position.x;
}

TEST_F(TextTest, PreferredSizeFollowsTextAndWidthAtOnce) {
  const Ref<Text> text = MakeText(R"(text="one two" wrap="true")");
  // The sizes must be right on an inactive node too, with no frame in between.
  text->Node().SetActive(false);
  const float width = text->PreferredWidth();
  const float height = text->PreferredHeight();

  text->Node().SetSize({width, 10});
  EXPECT_EQ(text->PreferredHeight(), height);
  // Five units less than the full width no longer hold both words, so the second wraps and the
  // height doubles.
  text->Node().SetSize({width - 5, 10});
  EXPECT_EQ(text->PreferredHeight(), 2 * height);
  text->SetFontSize(80);
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 2 * width);
  text->SetText("");
  EXPECT_EQ(text->PreferredWidth(), 0);
}

TEST_F(TextTest, DrawsShadowsThenOutlinesThenLettersAndFadesThemTogether) {
  const Ref<Text> text = MakeText(R"(outline="5" outlineColor="#ff0000" shadow="0 -4" shadowColor="#0000ff")");
  text->SetText("a <color=#00ff0080>b</color><color=#ffffff00>hidden</color>");
  text->SetAlpha(0.5f);

  const std::vector<Quad>& quads = text->GetMesh().Quads();
  // Two visible letters in three layers make six quads; the space and the fully transparent word
  // add none. The b has alpha 0x80, about 0.5, and the label's 0.5 halves it to 0.25 in its shadow
  // and outline as well.
  const Color expected[] = {{0, 0, 1, 0.5f},  {0, 0, 1, 0.25f}, {1, 0, 0, 0.5f},
                            {1, 0, 0, 0.25f}, {1, 1, 1, 0.5f},  {0, 1, 0, 0.25f}};
  ASSERT_EQ(quads.size(), std::size(expected));
  for (size_t i = 0; i < quads.size(); ++i) {
    EXPECT_EQ(quads[i].corners[0].color.WithAlpha(1), expected[i].WithAlpha(1));
    EXPECT_NEAR(quads[i].corners[0].color.a, expected[i].a, 0.01f);
  }
  // An outline of 5 on both sides makes the quad 10 wider than the letter's own.
  EXPECT_NEAR(Width(quads[2]), Width(quads[4]) + 10, 1.5f);
}

TEST_F(TextTest, PosesCountCharactersAndNotBytesOrTags) {
  const Ref<Text> text = MakeText("");
  text->SetText("<b>Ж</b> 城!");
  const std::vector<Quad> before = text->GetMesh().Quads();

  // The poses fall on Ж, the space and 城. The second has no quad to act on, so the third pose
  // shows up in after[1], and the exclamation mark, which has no pose, stays where it was.
  const GlyphPose poses[] = {{.offset = {0, 100}}, {}, {.scale = 2, .alpha = 0.5f}};
  text->SetGlyphPoses(poses);
  const std::vector<Quad>& after = text->GetMesh().Quads();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_NEAR(after[0].corners[0].position.y, before[0].corners[0].position.y + 100, 0.01f);
  EXPECT_NEAR(Width(after[1]), 2 * Width(before[1]), 0.01f);
  EXPECT_EQ(after[1].corners[0].color.a, 0.5f);
  EXPECT_EQ(after[2].corners[0].position, before[2].corners[0].position);
}

TEST_F(TextTest, ADenserDisplayGetsMorePixelsInTheSameRoom) {
  const Ref<Text> text = MakeText(R"(text="W" size="100")");
  const Quad coarse = text->GetMesh(1).Quads().at(0);
  const Quad fine = text->GetMesh(2).Quads().at(0);
  const auto texels = [](const Quad& quad) { return quad.corners[2].uv.x - quad.corners[0].uv.x; };
  EXPECT_NEAR(texels(fine) / texels(coarse), 2, 0.1f);
  EXPECT_NEAR(Width(fine), Width(coarse), 3);
}

TEST_F(TextTest, AFullAtlasGoesOnWithANewTextureAndLeavesTheOldOneToItsUsers) {
  const AtlasGlyph first = GlyphAtlas::Default().Get({.code = U'城', .size = 384});
  AtlasGlyph last;
  // Forty-four more sizes of one large glyph overflow the first texture. The count of 1 below
  // means that the atlas has let go of it and that first alone keeps it alive.
  for (int size = 340; size < 384; ++size) last = GlyphAtlas::Default().Get({.code = U'城', .size = size});
  ASSERT_TRUE(last.texture);
  EXPECT_NE(last.texture, first.texture);
  EXPECT_EQ(first.texture.use_count(), 1);
}

}  // namespace
}  // namespace engine
