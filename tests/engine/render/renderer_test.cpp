#include <GLES3/gl3.h>

#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "support/allocation_count.h"
#include "support/render_test.h"

namespace engine {
namespace {

// A mask that graphics anywhere in the scene find by its number.
class NumberedMask : public Mask {
 public:
  int Id() const override { return 3; }
};

class RendererTest : public support::RenderTest {
 protected:
  RendererTest() {
    art.Draw("test/test_disc", "width='200' height='200'", "<circle cx='100' cy='100' r='100' fill='#fff'/>");
    DrawQuarters();
    art.Draw("test/test_frame", "width='100' height='100' data-border='10 40 20 30' data-scale='2'",
             "<path d='M0 0h100v100H0z' fill='#f00'/><path d='M10 30h70v30H10z' fill='#00f'/>");
    art.Draw("test/test_square", "width='100' height='100'", "<path d='M0 0h100v100H0z' fill='#fff'/>");
    // Rings with an empty middle, far from the ring, and one with a dot in it.
    const std::string ring = "<path d='M0 0h200v200H0zM20 20v160h160V20z' fill='#f00' fill-rule='evenodd'/>";
    art.Draw("test/test_ring", "width='200' height='200' data-border='50 50 50 50'", ring);
    art.Draw("test/test_dotted_ring", "width='200' height='200' data-border='50 50 50 50'",
             ring + "<path d='M98 98h4v4h-4z' fill='#00f'/>");
    art.Draw("test/test_nearly_opaque", "width='100' height='100'",
             "<path d='M0 0h96v100H0z' fill='#fff'/><path d='M96 0h4v100h-4z' fill='#fff' fill-opacity='0.99'/>");
    art.Draw("test/test_stripes", "width='128' height='128'",
             "<path d='M0 64h128' stroke='#fff' stroke-width='128' stroke-dasharray='1 3'/>");
    art.Draw("locations/test_place/test_sky", "width='1536' height='2048' data-scale='0.1'",
             "<path d='M0 0h1536v2048H0z' fill='#0ff'/>");
    LoadArt();
  }

  Ref<Image> MakeImage(const std::string& attributes) {
    return Make("<Object size='400 400'><Image " + attributes + "/></Object>")->Get<Image>();
  }
};

TEST_F(RendererTest, ASpriteStandsUprightAndTakesItsTintAndGroupAlpha) {
  Make(R"(<Object>
    <Object pos="-200 0" size="200 200"><Image sprite="test_quarters"/></Object>
    <Object pos="200 0" size="200 200" scale="-1 1"><CanvasGroup alpha="0.5"/>
      <Object anchor="stretch"><Canvas order="1"/><Image sprite="test_quarters" color="#ff8000"/></Object>
    </Object>
  </Object>)");
  Shoot();
  EXPECT_TRUE(Shows({-250, 50}, "#f00"));
  EXPECT_TRUE(Shows({-150, 50}, "#0f0"));
  EXPECT_TRUE(Shows({-250, -50}, "#00f"));
  EXPECT_TRUE(Shows({250, 50}, "#800000"));
  EXPECT_TRUE(Shows({150, -50}, "#804000"));
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

TEST_F(RendererTest, DrawsByLayerThenOrderThenHierarchy) {
  const auto root = Make(R"(<Object>
    <Object name="Red" size="100 100"><Canvas layer="Dialogs" order="-5"/><Image color="#f00"/></Object>
    <Object size="200 200"><SortingGroup layer="Field" order="900"/><Image color="#0f0"/></Object>
    <Object size="300 300"><Canvas layer="Field" order="3"/><Image color="#00f"/></Object>
    <Object size="500 500"><Image color="#fff"/></Object>
    <Object size="400 400"><Image color="#ff0"/></Object>
  </Object>)");
  Shoot();
  EXPECT_TRUE(Shows({0, 0}, "#f00"));
  EXPECT_TRUE(Shows({75, 0}, "#0f0"));
  EXPECT_TRUE(Shows({125, 0}, "#00f"));
  EXPECT_TRUE(Shows({175, 0}, "#ff0"));
  EXPECT_TRUE(Shows({225, 0}, "#fff"));

  root->FindChild("Red")->Get<Canvas>()->SetOverrideSorting(false);
  Shoot();
  EXPECT_TRUE(Shows({0, 0}, "#0f0"));
}

TEST_F(RendererTest, MasksNestOverAChildWithItsOwnCanvasAndCanBeIgnored) {
  Make(R"(<Object size="1000 200"><RectMask/>
    <Object pos="-100 0" size="400 400"><Image sprite="test_disc" color="#00f"/><Mask showGraphic="true"/>
      <Object pos="200 0" size="400 400"><Image sprite="test_disc"/><Mask/>
        <Object size="2000 2000"><Canvas layer="Dialogs"/><Image color="#f00"/></Object>
        <Object pos="0 600" size="50 50" tag="IgnoreMask"><Object anchor="stretch"><Image color="#0f0"/></Object></Object>
      </Object>
    </Object>
  </Object>)");
  Shoot();
  EXPECT_TRUE(Shows({0, 90}, "#f00"));
  EXPECT_TRUE(Shows({0, 110}, "#000")) << "outside the rectangle";
  EXPECT_TRUE(Shows({-90, 90}, "#00f")) << "outside the inner disc, inside its box";
  EXPECT_TRUE(Shows({90, 90}, "#000")) << "outside the outer disc, inside its box";
  EXPECT_TRUE(Shows({100, 600}, "#0f0"));
}

TEST_F(RendererTest, OverlappingMasksDoNotLeakIntoEachOther) {
  Make(R"(<Object>
    <Object size="400 400"><Image sprite="test_disc"/><Mask/>
      <Object size="900 900"><Image color="#f00"/></Object>
      <Object pos="-150 0" size="20 900"><Canvas order="2"/><Image color="#00f"/></Object>
    </Object>
    <Object pos="200 200" size="400 400"><Image sprite="test_disc"/><Mask/>
      <Object size="900 900"><Canvas order="1"/><Image color="#0f0"/></Object>
    </Object>
  </Object>)");
  Shoot();
  EXPECT_TRUE(Shows({20, 20}, "#f00"));
  EXPECT_TRUE(Shows({100, 100}, "#0f0"));
  EXPECT_TRUE(Shows({-150, 0}, "#00f"));
  EXPECT_TRUE(Shows({-150, 190}, "#000"));
}

// A row of avatars: a plate, a picture cut out by a disc, a bar across it. Masks that lie apart are drawn together and
// their graphics share calls, and every pixel is what the avatar it lies in draws alone.
TEST_F(RendererTest, MasksThatLieApartShareDrawCallsAndKeepTheirPixels) {
  const auto root = Make(R"(<Object>
    <Object name="A" pos="-300 0" size="220 220"><Image color="#808080"/>
      <Object size="200 200"><Image sprite="test_disc"/><Mask/><Object anchor="stretch"><Image sprite="test_quarters"/></Object></Object>
      <Object pos="0 -60" size="240 30"><Image color="#ff0"/></Object>
    </Object>
    <Object name="B" size="220 220" angle="30"><Image color="#804000"/>
      <Object size="200 200"><Image sprite="test_disc"/><Mask/><Object anchor="stretch"><Image sprite="test_quarters"/></Object></Object>
      <Object pos="0 -60" size="240 30"><Image color="#0ff"/></Object>
    </Object>
    <Object name="C" pos="300 0" size="220 220"><Image color="#400080"/>
      <Object size="200 200"><Image sprite="test_disc"/><Mask/><Object anchor="stretch"><Image sprite="test_quarters"/></Object></Object>
      <Object pos="0 -60" size="240 30"><Image color="#f0f"/></Object>
    </Object>
  </Object>)");
  Shoot();
  const Bitmap row = shot;
  // The first plate; the masks; the pictures with the bars and the plates that follow, which read no mask.
  EXPECT_EQ(renderer.Stats().drawCalls, 3) << "alone, each avatar takes three";
  EXPECT_TRUE(Shows({-340, 40}, "#f00"));
  EXPECT_TRUE(Shows({-300, -60}, "#ff0"));
  EXPECT_TRUE(Shows({-395, 95}, "#808080")) << "outside the disc";

  std::vector<Bitmap> alone;
  for (const char* name : {"A", "B", "C"}) {
    for (const char* other : {"A", "B", "C"}) root->FindChild(other)->SetActive(other == std::string_view(name));
    Shoot();
    alone.push_back(shot);
  }
  ASSERT_EQ(row.Width(), alone[0].Width());
  int differing = 0;
  for (int y = 0; y < row.Height(); ++y) {
    for (int x = 0; x < row.Width(); ++x) {
      Bitmap::Pixel wanted{};  // the background is black, so the one avatar that draws here gives the brightest
      for (const Bitmap& one : alone) {
        for (std::size_t channel = 0; channel < 4; ++channel) {
          wanted[channel] = std::max(wanted[channel], one.At(x, y)[channel]);
        }
      }
      differing += row.At(x, y) != wanted;
    }
  }
  EXPECT_EQ(differing, 0);
}

// The second avatar's disc covers the first one's bar, so nothing of the two may be reordered; their masks lie in
// places of their own, and one call paints all four graphics in their order.
TEST_F(RendererTest, MasksThatOverlapKeepTheOrderOfTheirGraphics) {
  Make(R"(<Object>
    <Object pos="-100 0" size="200 200"><Image sprite="test_disc"/><Mask/>
      <Object anchor="stretch"><Image color="#f00"/></Object>
    </Object>
    <Object pos="-30 0" size="20 200"><Image color="#00f"/></Object>
    <Object pos="50 0" size="200 200"><Image sprite="test_disc"/><Mask/>
      <Object anchor="stretch"><Image color="#0f0"/></Object>
    </Object>
    <Object pos="120 0" size="20 200"><Image color="#ff0"/></Object>
  </Object>)");
  Shoot();
  EXPECT_TRUE(Shows({-30, 0}, "#0f0")) << "the second disc over the first bar";
  EXPECT_TRUE(Shows({-30, 90}, "#00f")) << "the first bar outside the second disc";
  EXPECT_TRUE(Shows({-45, 0}, "#0f0"));
  EXPECT_TRUE(Shows({-150, 0}, "#f00"));
  EXPECT_TRUE(Shows({120, 0}, "#ff0"));
  EXPECT_EQ(renderer.Stats().drawCalls, 2);
}

// Avatars in a crowd, each a picture cut out by a disc with a bar over its foot, and every disc overlapping its
// neighbours. Overlapping masks are drawn into places of their own and their graphics share calls; the pixels are those
// of the same crowd in which every second avatar also lies in an opaque mask of the whole screen, which nests
// otherwise, so that every avatar there has the coverage to itself.
TEST_F(RendererTest, OverlappingMasksShareDrawCallsAndKeepTheirPixels) {
  const char* const kWholeScreen = R"(<Object size="4000 4000"><Image sprite="test_square"/><Mask/>)";
  // Within one more mask the bars would nest otherwise than the pictures, and so end each run: they are left out.
  const auto crowd = [&](const std::vector<Vec2>& places, bool isInOneMask, bool inTurn) {
    std::string xml = isInOneMask ? kWholeScreen : "<Object>";
    for (std::size_t index = 0; index < places.size(); ++index) {
      const auto [x, y] = places[index];
      const bool isWrapped = inTurn && index % 2 == 1;
      if (isWrapped) xml += kWholeScreen;
      xml += fmt::format(
          R"(<Object pos="{0} {1}" size="200 200"><Image sprite="test_disc"/><Mask/>
               <Object anchor="stretch"><Image sprite="test_quarters" color="#ff{2:02x}{3:02x}"/></Object></Object>
             <Object pos="{0} {4}" size="100 24" active="{5}"><Image color="{6}"/></Object>)",
          x, y, 255 - 12 * index, 128 + 7 * index, y - 70, !isInOneMask, index % 2 ? "#0ff" : "#ff0");
      if (isWrapped) xml += "</Object>";
    }
    return Make(xml + "</Object>");
  };
  const auto pile = [](int count) {
    std::vector<Vec2> places;
    for (int index = 0; index < count; ++index) places.push_back({static_cast<float>(10 * index - 5 * count), 0});
    return places;
  };
  struct Spot {
    Vec2 at;
    const char* color;
    const char* what;
  };
  struct Case {
    const char* name;
    std::vector<Vec2> places;
    bool isInOneMask;
    int calls;  // the coverage of each layer, then one for all the graphics of each run
    std::vector<Spot> spots;
  };
  const std::vector<Spot> row = {{{-150, -70}, "#000087", "the second picture over the first bar"},
                                 {{-200, -70}, "#ff0", "the first bar outside the second disc"},
                                 {{-120, 50}, "#ff0000", "the second picture, the third disc not reaching it"},
                                 {{150, 50}, "#ff0000", "the last picture"},
                                 {{180, -70}, "#ff0", "the last bar"}};
  const std::vector<Spot> rowWithoutBars = {{{-150, -70}, "#000087", "the second picture over the first"},
                                            {{-120, 50}, "#ff0000", "the second picture"},
                                            {{150, 50}, "#ff0000", "the last picture"}};
  const std::vector<Vec2> rowPlaces = {{-180, 0}, {-90, 0}, {0, 0}, {90, 0}, {180, 0}};
  const std::vector<Case> cases = {
      {"a row, each disc over its two neighbours on either side", rowPlaces, false, 2, row},
      {"the row within one more mask, two channels to a place", rowPlaces, true, 3, rowWithoutBars},
      {"a pile of more masks than there are places",
       pile(18),
       false,
       7,
       {{{55, 50}, "#ff0000", "the last picture"}, {{85, -70}, "#0ff", "the last bar"}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto together = crowd(test.places, test.isInOneMask, false);
    const auto inTurn = crowd(test.places, test.isInOneMask, true);
    inTurn->SetActive(false);
    Shoot();
    const Bitmap shared = shot;
    const int calls = renderer.Stats().drawCalls;
    together->SetActive(false);
    inTurn->SetActive(true);
    Shoot();
    inTurn->SetActive(false);
    EXPECT_EQ(calls, test.calls);
    EXPECT_GT(renderer.Stats().drawCalls, 2 * calls) << "the crowd painted avatar by avatar";

    ASSERT_EQ(shared.Width(), shot.Width());
    int differing = 0;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) differing += shared.At(x, y) != shot.At(x, y);
    }
    EXPECT_EQ(differing, 0);
    shot = shared;
    for (const auto& [at, color, what] : test.spots) EXPECT_TRUE(Shows(at, color)) << what;
  }
}

// A row of pictures, each drawn outside the disc of a numbered mask just before it. A mask that lets through what lies
// outside its disc reaches everywhere, so all of them overlap: they take every channel of the first layer and one of
// the second, and share one call. Each leaves only its own disc empty, where the picture before it shows through.
TEST_F(RendererTest, PicturesOutsideMasksShareACallAndEachLeavesOnlyItsOwnDiscEmpty) {
  const auto root = Make("<Object/>");
  const std::vector<const char*> colors = {"#f00", "#0f0", "#00f", "#ff0", "#0ff"};
  const auto xOf = [](std::size_t index) { return 150.0f * static_cast<float>(index) - 300; };
  for (std::size_t index = 0; index < colors.size(); ++index) {
    Make(fmt::format(R"(<Object pos="{} 0" size="70 70"><Image sprite="test_disc"/></Object>)", xOf(index)), root)
        ->Add<NumberedMask>();
    const auto picture = Make(
        fmt::format(R"(<Object pos="{} 0" size="260 260"><Image color="{}"/></Object>)", xOf(index), colors[index]),
        root);
    picture->Get<Image>()->GetMaterial().maskTest = {.id = 3, .drawsInside = false, .drawsOutside = true};
  }
  Shoot();
  EXPECT_EQ(renderer.Stats().drawCalls, 3) << "the coverage of two layers, then the pictures";
  for (std::size_t index = 0; index < colors.size(); ++index) {
    SCOPED_TRACE(colors[index]);
    EXPECT_TRUE(Shows({xOf(index) - 60, 0}, colors[index]));
    EXPECT_TRUE(Shows({xOf(index), 0}, "#000")) << "within its own disc";
    if (index > 0) {
      EXPECT_TRUE(Shows({xOf(index) - 25, 0}, colors[index - 1])) << "the one before, in this one's disc";
    }
  }
}

TEST_F(RendererTest, ARectMaskCutsATurnedSpriteWithoutShiftingItsPicture) {
  Make(R"(<Object size="200 200"><RectMask/>
    <Object size="400 400" angle="45"><Image sprite="test_quarters"/></Object>
  </Object>)");
  Shoot();
  EXPECT_TRUE(Shows({-95, 60}, "#f00"));
  EXPECT_TRUE(Shows({-60, 95}, "#0f0"));
  EXPECT_TRUE(Shows({95, -60}, "#fff"));
  EXPECT_TRUE(Shows({105, 0}, "#000"));
}

TEST_F(RendererTest, ASlicedImageKeepsItsBordersUntilTheyNoLongerFit) {
  const auto image = MakeImage("sprite='test_frame' type='Sliced'");
  Shoot(1);
  for (const Vec2 inside : {Vec2{-182, 0}, Vec2{172, 0}, Vec2{0, -150}, Vec2{0, 160}})
    EXPECT_TRUE(Shows(inside, "#00f"));
  for (const Vec2 border : {Vec2{-192, 0}, Vec2{182, 0}, Vec2{0, -162}, Vec2{0, 172}})
    EXPECT_TRUE(Shows(border, "#f00"));

  image->Node().SetSize({400, 36});
  Shoot(1);
  EXPECT_TRUE(Shows({0, 16}, "#f00"));
  EXPECT_TRUE(Shows({0, 20}, "#000"));
}

TEST_F(RendererTest, FilledImagesShowTheirShare) {
  const std::array<Vec2, 4> probes{{{50, 150}, {150, -50}, {-50, -150}, {-150, 50}}};
  const std::array<const char*, 4> colors{"#0f0", "#fff", "#00f", "#f00"};
  const std::pair<const char*, std::string_view> cases[] = {
      {"fillMethod='Left' fillAmount='0.25'", "...x"},
      {"fillMethod='Right' fillAmount='0.5'", "xx.."},
      {"fillMethod='Bottom' fillAmount='0.25'", "..x."},
      {"fillMethod='Top' fillAmount='0.75'", "xx.x"},
      {"fillMethod='Radial' fillAmount='0'", "...."},
      {"fillMethod='Radial' fillAmount='0.1'", "x..."},
      {"fillMethod='Radial' fillAmount='0.6'", "xxx."},
      {"fillMethod='Radial' fillAmount='0.25' fillClockwise='false'", "...x"},
      {"fillMethod='Radial' fillAmount='0.5' fillStartAngle='90'", ".xx."},
  };
  for (const auto& [attributes, shown] : cases) {
    const auto image = MakeImage(std::string("sprite='test_quarters' type='Filled' ") + attributes);
    Shoot(0.25f);
    for (size_t i = 0; i < probes.size(); ++i) {
      EXPECT_TRUE(Shows(probes[i], shown[i] == 'x' ? colors[i] : "#000")) << attributes << ", probe " << i;
    }
    DestroyImmediate(&image->Node());
  }
}

TEST_F(RendererTest, GreyAndAdditiveGraphicsShareOneDrawCall) {
  Make(R"(<Object>
    <Object pos="-200 0" size="100 100"><Image color="#f00" grayscale="1"/></Object>
    <Object size="100 100"><Image color="#00f" grayscale="0.5"/></Object>
    <Object pos="200 0" size="100 100"><Image color="#f00"/>
      <Object anchor="stretch"><Image color="#00ff0080" additive="true"/></Object>
    </Object>
  </Object>)");
  Shoot();
  EXPECT_TRUE(Shows({-200, 0}, "#4c4c4c"));
  EXPECT_TRUE(Shows({0, 0}, "#0f0f8e"));
  EXPECT_TRUE(Shows({200, 0}, "#ff8000"));
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

// Calls without grey quads skip the greyness. Each call of a batch decides for itself: the pictures and the panel
// after them are one batch, drawn in two calls.
TEST_F(RendererTest, EachCallOfABatchIsGreyOnlyWhereItsQuadsAre) {
  for (const bool isPanelGrey : {false, true}) {
    SCOPED_TRACE(isPanelGrey ? "a grey panel" : "grey pictures");
    const auto root = Make("<Object/>");
    for (int i = 0; i < 2; ++i) {
      const auto texture = Texture::CreateCoverage(1, 1);
      texture->Write(0, 0, 1, 1, std::array{std::uint8_t{255}});
      Make(fmt::format("<Object pos='{} 700' size='40 40'><RawImage color='#f00' grayscale='{:d}'/></Object>", i * 100,
                       !isPanelGrey && i == 0),
           root)
          ->Get<RawImage>()
          ->SetTexture(texture);
    }
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 10; ++column) {
        Make(fmt::format("<Object pos='{} {}' size='100 100'><Image sprite='test_square' color='#00f' "
                         "grayscale='{:d}'/></Object>",
                         -450 + column * 100, -450 + row * 100, isPanelGrey),
             root);
      }
    }
    Shoot();
    EXPECT_TRUE(Shows({0, 700}, isPanelGrey ? "#f00" : "#4c4c4c"));
    EXPECT_TRUE(Shows({100, 700}, "#f00"));
    EXPECT_TRUE(Shows({-400, -400}, isPanelGrey ? "#1d1d1d" : "#00f"));
    EXPECT_EQ(renderer.Stats().drawCalls, 2);
    DestroyImmediate(root.Get());
  }
}

// A full-screen graphic that only catches taps would end the call of the pictures under it and start another for those
// over it; one that has faded out by its colour alike. Light added without alpha still draws.
TEST_F(RendererTest, AGraphicThatPaintsNothingEndsNoCall) {
  Make(R"(<Object>
    <Object pos="-200 0" size="200 200"><Image sprite="test_quarters"/></Object>
    <Object size="5000 5000"><Image color="#00000000"/></Object>
    <Object pos="0 200" size="100 100"><Image sprite="test_square" color="#ffffff00"/></Object>
    <Object size="100 100"><Image color="#f00"/>
      <Object anchor="stretch"><Image color="#00ff0080" additive="true"/></Object>
    </Object>
    <Object pos="200 0" size="200 200"><Image sprite="test_disc" color="#00f"/></Object>
  </Object>)");
  Shoot();
  EXPECT_TRUE(Shows({-250, 50}, "#f00"));
  EXPECT_TRUE(Shows({-150, -50}, "#fff"));
  EXPECT_TRUE(Shows({0, 200}, "#000"));
  EXPECT_TRUE(Shows({0, 0}, "#ff8000"));
  EXPECT_TRUE(Shows({200, 0}, "#00f"));
  EXPECT_TRUE(Shows({0, -300}, "#000"));
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

TEST_F(RendererTest, AQuadThatReadsOnlyTheEmptyPartOfItsPictureIsLeftOut) {
  Make(R"(<Object>
    <Object size="1080 1000"><Image color="#0f0"/></Object>
    <Object pos="-250 0" size="500 500"><Image sprite="test_ring" type="Sliced"/></Object>
    <Object pos="250 0" size="500 500"><Image sprite="test_dotted_ring" type="Sliced" color="#ffffff80"/></Object>
    <Object pos="0 -400" size="200 200"><Image sprite="test_ring"/></Object>
  </Object>)");
  Shoot();
  EXPECT_EQ(renderer.Stats().quads, 1 + 8 + 9 + 1);  // the middle of the first ring is left out
  EXPECT_TRUE(Shows({-250, 0}, "#0f0"));
  EXPECT_TRUE(Shows({-250, 150}, "#0f0"));
  EXPECT_TRUE(Shows({-490, 0}, "#f00"));
  EXPECT_TRUE(Shows({250, 0}, "#008080"));
  EXPECT_TRUE(Shows({250, 150}, "#0f0"));
  EXPECT_TRUE(Shows({490, 0}, "#808000"));
  EXPECT_TRUE(Shows({0, -400}, "#0f0"));
  EXPECT_TRUE(Shows({-95, -400}, "#f00"));
}

TEST_F(RendererTest, EffectsShadeWithinTheRectangle) {
  const auto image = MakeImage("color='#f00'");
  image->GetMaterial().effect = ShineEffect{.location = 0.5f, .slope = 0.5f};
  Shoot();
  EXPECT_TRUE(Shows({75, 150}, "#fff"));
  EXPECT_TRUE(Shows({-75, 150}, "#f00"));

  image->GetMaterial().effect = EllipseEffect{{1, 0.5f}};
  Shoot();
  EXPECT_TRUE(Shows({180, 0}, "#f00"));
  EXPECT_TRUE(Shows({0, 110}, "#000"));

  image->GetMaterial().effect = AlphaMapEffect{Sprite::Find("test_disc")->GetTexture()};
  Shoot();
  EXPECT_TRUE(Shows({0, 190}, "#f00"));
  EXPECT_TRUE(Shows({180, 180}, "#000"));
}

// A triangle over half of its rectangle, from the bottom left corner over the top left to the top right.
class Triangle : public Graphic {
 protected:
  void BuildMesh(Mesh& mesh) override {
    const Rect rect = Node().LocalRect();
    mesh.AddTriangle({rect.min, {}, GetColor()}, {{rect.min.x, rect.max.y}, {}, GetColor()},
                     {rect.max, {}, GetColor()});
  }
};

// Beneath where the tests put a cover: a backdrop, a picture, and a colour cut to a disc by a mask; over it, a yellow
// square.
class CoverTest : public RendererTest {
 protected:
  CoverTest() {
    beneath = Make(R"(<Object>
      <Object size="1080 2048"><Image color="#0f0"/></Object>
      <Object size="400 400"><Image sprite="test_quarters"/></Object>
      <Object size="600 600"><Image sprite="test_disc"/><Mask/>
        <Object size="600 600"><Image color="#f00"/></Object>
      </Object>
    </Object>)");
    Make(R"(<Object pos="300 700" size="100 100"><Canvas order="1"/><Image color="#ff0"/></Object>)");
  }

  std::vector<Bitmap::Pixel> Pixels() const { return {shot.Data(), shot.Data() + shot.Width() * shot.Height()}; }

  struct Cover {
    std::string_view what;
    std::string markup;
    std::function<void(SceneObject&)> change = [](SceneObject&) {};
  };

  static constexpr std::string_view kWholeScreen = R"(<Object size="1080 2048"><Image color="#204060"/></Object>)";

  Ref<SceneObject> beneath;
};

TEST_F(CoverTest, NothingBeneathAnOpaqueCoverOfTheWholeScreenIsPaintedYetAllOfItIsReady) {
  const Cover covers[] = {
      {"a plain colour", std::string(kWholeScreen)},
      {"a grey colour larger than the screen", R"(<Object size="4000 4000"><Image color="#204060" grayscale="1"/>
       </Object>)"},
      {"a closed curtain", R"(<Object size="1080 2048"><Image/></Object>)",
       [](SceneObject& cover) {
         cover.Get<Image>()->GetMaterial().effect = CurtainEffect{.color = {0.125f, 0.25f, 0.375f}, .opening = 0};
       }},
      {"a picture opaque in every texel", R"(<Object size="1080 2048"><Image sprite="test_square"/></Object>)"},
      {"a tinted grey picture larger than the screen",
       R"(<Object size="2000 2400"><Image sprite="test_sky" color="#80ff80" grayscale="0.5"/></Object>)"},
  };
  for (const Cover& cover : covers) {
    SCOPED_TRACE(cover.what);
    const auto made = Make(cover.markup);
    cover.change(*made);
    Shoot();
    const int quads = renderer.Stats().quads;  // the cover, around the square, and the square over it
    const std::size_t bytes = renderer.Stats().textureBytes;
    EXPECT_GT(bytes, 0u);  // the pictures beneath are loaded all the same
    EXPECT_TRUE(Shows({300, 700}, "#ff0"));
    const std::vector<Bitmap::Pixel> covered = Pixels();

    beneath->SetActive(false);
    Shoot();
    EXPECT_EQ(renderer.Stats().quads, quads);
    EXPECT_TRUE(Pixels() == covered) << "the cover over nothing looks otherwise";

    beneath->SetActive(true);
    made->SetActive(false);
    Shoot();
    EXPECT_EQ(renderer.Stats().textureBytes, bytes);
    EXPECT_TRUE(Shows({-150, 150}, "#f00"));  // the quarters
    EXPECT_TRUE(Shows({0, 250}, "#f00"));     // the disc
    EXPECT_TRUE(Shows({0, 500}, "#0f0"));
  }
}

TEST_F(CoverTest, ACoverThatIsNotQuiteOpaqueOrNotQuiteWholeLetsAllBeneathBePainted) {
  Shoot();
  const int uncovered = renderer.Stats().quads;
  const auto effect = [](auto effect) {
    return [effect](SceneObject& cover) { cover.Get<Image>()->GetMaterial().effect = effect; };
  };
  const Cover covers[] = {
      {"a colour not quite opaque", R"(<Object size="1080 2048"><Image color="#204060fe"/></Object>)"},
      {"in a group not quite opaque", R"(<Object size="1080 2048"><CanvasGroup alpha="0.99"/>
       <Image color="#204060"/></Object>)"},
      {"additive", R"(<Object size="1080 2048"><Image color="#204060" additive="true"/></Object>)"},
      {"writing no alpha", std::string(kWholeScreen),
       [](SceneObject& cover) { cover.Get<Image>()->GetMaterial().colorMask = 14; }},
      {"a picture with holes", R"(<Object size="1080 2048"><Image sprite="test_disc"/></Object>)"},
      {"a picture of a few texels not quite opaque",
       R"(<Object size="1080 2048"><Image sprite="test_nearly_opaque"/></Object>)"},
      {"an opaque picture not quite opaque in its colour",
       R"(<Object size="1080 2048"><Image sprite="test_square" color="#fffffffe"/></Object>)"},
      {"an opaque picture sliced, none of its quads whole",
       R"(<Object size="1080 2048"><Image sprite="test_frame" type="Sliced"/></Object>)"},
      {"half of it, a triangle", R"(<Object size="1080 2048"/>)",
       [](SceneObject& cover) {
         cover.Add<Triangle>()->SetColor({0.125f, 0.25f, 0.375f});
       }},
      {"a unit short", R"(<Object size="1080 2047"><Image color="#204060"/></Object>)"},
      {"turned a little", R"(<Object size="1080 2048" angle="0.01"><Image color="#204060"/></Object>)"},
      {"cut by a rectangle", R"(<Object size="1080 2040"><RectMask/>
       <Object size="1080 2048"><Image color="#204060"/></Object></Object>)"},
      {"cut by a shape", R"(<Object size="1080 2048"><Image sprite="test_square"/><Mask/>
       <Object size="1080 2048"><Image color="#204060"/></Object></Object>)"},
      {"an ellipse", std::string(kWholeScreen), effect(EllipseEffect{})},
      {"an alpha map", std::string(kWholeScreen), effect(AlphaMapEffect{Sprite::Find("test_square")->GetTexture()})},
      {"a curtain a little open", std::string(kWholeScreen), effect(CurtainEffect{.opening = 0.01f})},
      {"a curtain of a colour not quite opaque", std::string(kWholeScreen),
       effect(CurtainEffect{.color = {0, 0, 0, 0.99f}, .opening = 0})},
  };
  for (const Cover& cover : covers) {
    SCOPED_TRACE(cover.what);
    const auto made = Make(cover.markup);
    cover.change(*made);
    Shoot();
    EXPECT_GE(renderer.Stats().quads, uncovered + 1);
    made->SetActive(false);
  }
  const auto ellipse = Make(std::string(kWholeScreen));
  effect(EllipseEffect{})(*ellipse);
  Shoot();
  EXPECT_TRUE(Shows({-530, 1014}, "#0f0"));  // in a corner that the ellipse leaves
}

// Large quads beneath, a picture, a turned translucent colour and a colour cut by a rectangle; opaque ones over them,
// a picture, a colour and a frame drawn sliced; and a large translucent colour over some of those, which they must not
// cut. In a group that is not quite opaque, the same colours are sent to the
// rasteriser but none is taken to hide what lies beneath it.
TEST_F(RendererTest, ALargeQuadIsPaintedOnlyAroundWhatOpaqueGraphicsPaintOverItAndLooksTheSame) {
  const auto scene = [](std::string_view group) {
    return std::string(R"(<Object>
      <Object size="1080 2048"><Image sprite="test_sky" color="#ff8080"/></Object>
      <Object size="900 900" angle="10"><Image color="#0000ff80"/></Object>
      <Object pos="0 -500" size="1000 600"><RectMask/>
        <Object size="1080 1000"><Image color="#80ff00c0"/></Object>
      </Object>
      <Object anchor="stretch"><CanvasGroup alpha=")") +
           std::string(group) + R"("/>
        <Object pos="-200 301" size="300 301"><Image sprite="test_square" color="#ff0"/></Object>
        <Object pos="200 -300.3" size="300.3 200"><Image color="#0f0"/></Object>
        <Object pos="0 -650" size="500 250"><Image sprite="test_frame" type="Sliced"/></Object>
      </Object>
      <Object pos="0 -512" size="1080 1024"><Image color="#ff00ff40"/></Object>
    </Object>)";
  };
  const auto whole = Make(scene("0.9999"));
  Shoot();
  const Bitmap painted = shot;
  const int quads = renderer.Stats().quads;
  whole->SetActive(false);
  Make(scene("1"));
  Shoot();
  EXPECT_GT(renderer.Stats().quads, quads);  // the large ones in pieces
  EXPECT_TRUE(std::equal(shot.Data(), shot.Data() + shot.Width() * shot.Height(), painted.Data()));
  EXPECT_TRUE(Shows({-200, 300}, "#ff0"));
  EXPECT_TRUE(Shows({200, -300}, "#40bf40"));  // under the translucent quad painted last, which no hole cuts
}

TEST_F(RendererTest, ShrunkenSpritesAverageTheirDetailAndKeepTheirOwnEdges) {
  Make(R"(<Object>
    <Object pos="-200 0" size="64 64"><Image sprite="test_stripes"/></Object>
    <Object pos="200 0" size="32 32"><Image sprite="test_quarters"/></Object>
  </Object>)");
  Shoot(0.4f);
  for (float x = -220; x < -180; x += 2.5f) EXPECT_TRUE(Shows({x, 0}, "#404040", 12));
  EXPECT_TRUE(Shows({186, 14}, "#f00"));
  EXPECT_TRUE(Shows({214, -14}, "#fff"));
}

// The stripes are one texel in four: read from the full picture, neighbouring pixels differ widely; from a level
// that is a quarter of its size or less, they are one even grey.
TEST_F(RendererTest, ASpriteIsReadSharpUntilItsLessShrunkenSideIsAlmostHalved) {
  struct Case {
    Vec2 size;
    float scale;
    bool isSharp;
  };
  // The picture is 128 texels a side.
  for (const auto& [size, scale, isSharp] : {
           Case{{80, 80}, 1, true},                                // 1.6 texels to a pixel
           Case{{40, 40}, 2, true},                                // so too at twice the screenshot's scale
           Case{{24, 24}, 1, false},                               // 5.3 texels to a pixel
           Case{{24, 24}, 0.5f, false}, Case{{24, 128}, 1, true},  // squeezed along one side alone
           Case{{128, 20}, 1, true}, Case{{40, 40}, 0.5f, false},  // 6.4 texels to a pixel
       }) {
    SCOPED_TRACE(fmt::format("{}x{} at {}", size.x, size.y, scale));
    const auto image = MakeImage("sprite='test_stripes'");
    image->Node().SetSize(size);
    Shoot(scale);
    int least = 255;
    int most = 0;
    for (float x = -size.x / 4; x < size.x / 4; x += 1 / scale) {
      least = std::min<int>(least, PixelAt({x, 0})[0]);
      most = std::max<int>(most, PixelAt({x, 0})[0]);
    }
    EXPECT_EQ(most - least > 60, isSharp) << least << " to " << most;
    Destroy(&image->Node());
    Step();
  }
}

// A page that a call reads only at its full size is read without its mipmaps, which must not reach a picture of the
// same page that the same call shrinks.
TEST_F(RendererTest, APictureAtItsFullSizeLeavesTheMipmapsToAShrunkenOneOfTheSameCall) {
  Make(R"(<Object>
    <Object pos="-200 0" size="128 128"><Image sprite="test_stripes"/></Object>
    <Object pos="200 0" size="24 24"><Image sprite="test_stripes"/></Object>
  </Object>)");
  Shoot(1);
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
  std::set<int> full;
  for (float x = -210; x < -190; ++x) full.insert(PixelAt({x, 0})[0]);
  EXPECT_THAT(full, testing::Contains(255));
  EXPECT_THAT(full, testing::Contains(0));
  for (float x = 195; x < 205; ++x) EXPECT_TRUE(Shows({x, 0}, "#404040", 12));
}

TEST_F(RendererTest, ALocationsTexturesLeaveWithIt) {
  MakeImage("sprite='test_disc'");
  Shoot();
  const size_t withoutLocation = renderer.Stats().textureBytes;
  for (int visit = 0; visit < 2; ++visit) {
    const auto sky = MakeImage("sprite='test_sky'");
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, "#0ff"));
    EXPECT_GT(renderer.Stats().textureBytes, withoutLocation);
    Destroy(&sky->Node());
    Step();
    Shoot();
    EXPECT_EQ(renderer.Stats().textureBytes, withoutLocation);
  }
}

TEST_F(RendererTest, TexturesInMemoryFollowTheirWritesAndSpillIntoASecondCall) {
  std::vector<std::shared_ptr<Texture>> textures;
  for (int i = 0; i < 10; ++i) {
    textures.push_back(Texture::CreateCoverage(1, 2));
    Make(fmt::format("<Object pos='{} 0' size='20 400'><RawImage/></Object>", i * 50))
        ->Get<RawImage>()
        ->SetTexture(textures.back());
  }
  Shoot();
  for (int i = 0; i < 10; ++i) textures[i]->Write(0, 1, 1, 1, std::array{static_cast<uint8_t>(i * 20)});
  Shoot();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(PixelAt({i * 50.0f, -190})[0], i * 20);
    EXPECT_TRUE(Shows({i * 50.0f, 190}, "#000"));
  }
  EXPECT_EQ(renderer.Stats().drawCalls, 2);
}

// A panel of many small quads on one page, and two small pictures that each have a page of their own: the panel costs
// fewer reads in a call of its own, wherever the pictures lie in the list, and a small panel is not worth a call.
TEST_F(RendererTest, ALargeAreaIsReadInACallOfItsOwnPages) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"pictures, panel", 2}, {"panel, pictures", 2}, {"small panel, pictures", 1}};
  for (const auto& [order, calls] : cases) {
    const auto root = Make("<Object/>");
    const auto addPictures = [this, &root] {
      for (int i = 0; i < 2; ++i) {
        const auto texture = Texture::CreateCoverage(1, 1);
        texture->Write(0, 0, 1, 1, std::array{static_cast<uint8_t>(100 + i * 100)});
        Make(fmt::format("<Object pos='{} 700' size='40 40'><RawImage/></Object>", i * 100), root)
            ->Get<RawImage>()
            ->SetTexture(texture);
      }
    };
    if (order.starts_with("pictures")) addPictures();
    const int side = order.starts_with("small") ? 2 : 10;
    for (int row = 0; row < side; ++row) {
      for (int column = 0; column < side; ++column) {
        Make(fmt::format("<Object pos='{} {}' size='100 100'><Image sprite='test_square' color='#00f'/></Object>",
                         -450 + column * 100, -450 + row * 100),
             root);
      }
    }
    if (!order.starts_with("pictures")) addPictures();
    Shoot();
    EXPECT_TRUE(Shows({-400, -400}, "#00f")) << order;
    EXPECT_EQ(PixelAt({0, 700})[0], 100) << order;
    EXPECT_EQ(PixelAt({100, 700})[0], 200) << order;
    EXPECT_EQ(renderer.Stats().drawCalls, calls) << order;
    DestroyImmediate(root.Get());
  }
}

// Cells of two pages, each a plain colour at half alpha, in two rows over a panel of the first page that is worth a
// call of its own. Pixels of the two pages where they overlap show which was drawn last.
class RegroupTest : public RendererTest {
 protected:
  static constexpr Bitmap::Pixel kFirst{128, 0, 0, 255};
  static constexpr Bitmap::Pixel kSecond{0, 0, 128, 255};

  // A picture of a page of its own, white all over.
  static std::shared_ptr<Texture> Page() {
    auto texture = Texture::CreatePixels(1, 1);
    texture->Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 255, 255, 255});
    return texture;
  }

  void Add(const Ref<SceneObject>& root, const std::shared_ptr<Texture>& page, Vec2 at, float size,
           std::string_view color) {
    Make(fmt::format("<Object pos='{} {}' size='{} {}'><RawImage color='{}'/></Object>", at.x, at.y, size, size, color),
         root)
        ->Get<RawImage>()
        ->SetTexture(page);
  }

  Ref<SceneObject> PanelOf(const std::shared_ptr<Texture>& page) {
    const auto root = Make("<Object/>");
    for (int row = 0; row < 14; ++row) {
      for (int column = 0; column < 10; ++column) {
        Add(root, page, {-450.0f + column * 100, -950.0f + row * 100}, 100, "#333");
      }
    }
    return root;
  }

  static bool IsNear(const Bitmap::Pixel& have, const Bitmap::Pixel& want) {
    for (std::size_t channel = 0; channel < 3; ++channel) {
      if (std::abs(have[channel] - want[channel]) > 2) return false;
    }
    return true;
  }
};

// In the list's order, the cells' call reads both pages. Regrouped, one call reads the panel and the cells of its page,
// and another the cells of the other page: the cells share no pixel, even those that only share an edge (their edges
// lie on the centres of pixels, which the rasteriser gives to one side alone), so that no pixel is painted twice or
// missed. A still frame so drawn allocates nothing.
TEST_F(RegroupTest, CellsOfTwoPagesThatShareNoPixelAreReadInACallOfEachPage) {
  for (const float size : {80.0f, 100.0f}) {
    const auto first = Page();
    const auto second = Page();
    const auto root = PanelOf(first);
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 10; ++column) {
        const bool isFirst = (row + column) % 2 == 0;
        Add(root, isFirst ? first : second, {-449.0f + column * 100, 651.0f - row * 100}, size,
            isFirst ? "#ff000080" : "#0000ff80");
      }
    }
    Shoot();
    EXPECT_EQ(renderer.Stats().drawCalls, 2) << size;
    EXPECT_EQ(renderer.Stats().pagesRead, 2) << size;
    EXPECT_TRUE(Shows({0, 0}, "#333")) << size;
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 10; ++column) {
        const Bitmap::Pixel want = (row + column) % 2 == 0 ? kFirst : kSecond;
        EXPECT_TRUE(IsNear(PixelAt({-449.0f + column * 100, 651.0f - row * 100}), want)) << size;
      }
    }
    if (size == 100) {
      // Within the outer edges of the rows, every pixel is one cell's alone.
      int wrong = 0;
      for (float y = 700; y > 502; y -= 2) {
        for (float x = -497; x < 500; x += 2) {
          const Bitmap::Pixel pixel = PixelAt({x, y});
          wrong += !IsNear(pixel, kFirst) && !IsNear(pixel, kSecond);
        }
      }
      EXPECT_EQ(wrong, 0);

      renderer.Draw(540, 1024);
      const long allocations = support::allocationCount;
      renderer.Draw(540, 1024);
      if (support::kCountsAllocations) {
        EXPECT_EQ(support::allocationCount - allocations, 0);
      }
      EXPECT_EQ(renderer.Stats().pagesRead, 2);
    }
    DestroyImmediate(root.Get());
  }
}

// Each cell of the second page lies over the edge of the cell before it and under the edge of the next, so that no cell
// may pass another: the pixels are those of the list's order, where the pages alternate.
TEST_F(RegroupTest, CellsThatOverlapKeepTheirOrder) {
  const auto first = Page();
  const auto second = Page();
  const auto root = PanelOf(first);
  for (int cell = 0; cell < 5; ++cell) {
    const float x = -450.0f + cell * 180;
    Add(root, first, {x, 650}, 100, "#ff000080");
    Add(root, second, {x + 90, 650}, 100, "#0000ff80");
  }
  Shoot();
  EXPECT_EQ(renderer.Stats().drawCalls, 2);
  for (int cell = 0; cell < 5; ++cell) {
    const float x = -450.0f + cell * 180;
    // Over the cell before it, and under the next.
    EXPECT_TRUE(IsNear(PixelAt({x + 45, 650}), {64, 0, 128, 255})) << cell;
    if (cell < 4) {
      EXPECT_TRUE(IsNear(PixelAt({x + 135, 650}), {128, 0, 64, 255})) << cell;
    }
  }
}

TEST_F(RendererTest, ABlurredSnapshotShowsOnlyItsSubjectAndStaysStill) {
  const auto root = Make(R"(<Object><Camera subject="#Subject"/>
    <Object name="Subject" size="800 800"><Image sprite="test_quarters"/></Object>
    <Object size="900 900"><Image color="#ff0"/></Object>
    <Object name="Still" size="800 800"><RawImage/></Object>
  </Object>)");
  root->FindChild("Still")->Get<RawImage>()->SetTexture(root->Get<Camera>()->TakeSnapshot({800, 800}, 40));
  Shoot();
  root->FindChild("Subject")->SetActive(false);
  Shoot();
  EXPECT_TRUE(Shows({-200, 200}, "#f00"));
  EXPECT_TRUE(Shows({-200, -200}, "#00f"));
  EXPECT_TRUE(Shows({0, 200}, "#808000", 16));
  EXPECT_GT(PixelAt({-12, 200})[1], 16);
}

TEST_F(RendererTest, InAWindowTheSceneAndItsMasksLieBetweenBlackBars) {
  Make(R"(<Object size="4000 4000"><Image color="#00f"/>
    <Object pos="0 512" size="1000 1000"><Image sprite="test_disc"/><Mask/>
      <Object size="4000 4000"><Image color="#f00"/></Object>
    </Object>
  </Object>)");
  renderer.Draw(16, 16);
  Bitmap window(16, 16);  // bottom row first
  glReadPixels(0, 0, 16, 16, GL_RGBA, GL_UNSIGNED_BYTE, window.Data());
  EXPECT_THAT(window.At(2, 8), testing::ElementsAre(0, 0, 0, 255));
  EXPECT_THAT(window.At(8, 4), testing::ElementsAre(0, 0, 255, 255));
  EXPECT_THAT(window.At(9, 12), testing::ElementsAre(255, 0, 0, 255));
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST(LetterboxTest, CentresTheScreenAndMapsPixelsBackToTheWorld) {
  const Letterbox box = Letterbox::Fit({1080, 2048}, 1000, 1024);
  EXPECT_EQ(std::tuple(box.x, box.y, box.width, box.height), std::tuple(230, 0, 540, 1024));
  EXPECT_EQ(box.ToWorld({230, 0}), (Vec2{-540, 1024}));
  EXPECT_EQ(Letterbox::Fit({1080, 2048}, 270, 1024).ToWorld({135, 768}), (Vec2{0, -1024}));
}

}  // namespace
}  // namespace engine
