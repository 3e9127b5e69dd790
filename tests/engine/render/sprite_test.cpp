/*
 * Draws small SVG pictures into a test folder, bakes them and reads the result through a sprite
 * catalog, checking sizes, borders, silhouettes and the reporting of faulty drawings. The path is
 * Draw, then Bake, then AddFolder with the folder that Bake returns, and only then Find. The last
 * two tests bake twice, removing the baked folder in between, so that the second bake depends on
 * what the cache still holds.
 */
#include "support/render_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

class SpriteTest : public support::EngineTest {
 protected:
  support::TestArt art;
  SpriteCatalog catalog;
};

TEST_F(SpriteTest, EveryDrawingOfTheGameBakes) {
  EXPECT_THAT(catalog.Problems(), testing::IsEmpty());
  // Without this, a catalog that found no drawings at all would also pass as one without problems.
  EXPECT_FALSE(catalog.All().empty());
}

TEST_F(SpriteTest, MeasuresAndSilhouetteAreKnownWithoutGl) {
  art.Draw("scenes/test_act/deep/test_post", "width='80' height='40' data-scale='0.5' data-border='1 2 3 4'",
           "<path d='M0 0h20v20H0z'/>");
  catalog.AddFolder(art.Bake());
  const Ref<Sprite> sprite = catalog.Find("test_post");
  EXPECT_EQ(sprite->Size(), (Vec2{80, 40}));
  EXPECT_EQ(sprite->GetBorder().top, 4);
  EXPECT_EQ(sprite->AtlasName(), "scenes/test_act");
  ASSERT_FALSE(sprite->OpaquePoints().empty());
  // The square covers 20 of 80 across and 20 of 40 down from the top, and y points up here, so the
  // points lie below 0.25 in x and above 0.5 in y.
  for (const Vec2 point : sprite->OpaquePoints()) EXPECT_TRUE(point.x < 0.25f && point.y > 0.5f);
}

TEST_F(SpriteTest, FaultyDrawingsAreNamedAndTheRestStillBake) {
  art.Draw("a/test_twin", "width='8' height='8'", "");
  art.Draw("b/test_twin", "width='9' height='9'", "");
  art.Draw("c/test_sizeless", "viewBox='0 0 8 8'", "");
  art.Draw("d/test_unclosed", "width='8' height='8'", "<g>");
  art.Draw("e/test_overcut", "width='8' height='8' data-border='5 0 5 0'", "");
  // The catalog already holds the game's drawings, so only problems past this count belong to the
  // folder added next.
  const size_t known = catalog.Problems().size();
  catalog.AddFolder(art.Bake());
  EXPECT_THAT(std::vector(catalog.Problems().begin() + known, catalog.Problems().end()),
              testing::ElementsAre(HasSubstr("b/test_twin"), HasSubstr("test_sizeless"), HasSubstr("test_unclosed"),
                                   HasSubstr("test_overcut")));
  EXPECT_EQ(catalog.Find("test_twin")->Size().x, 8);
}

TEST_F(SpriteTest, OnlyDrawingsThatTheCacheHasNotSeenAreRasterised) {
  art.Draw("a/test_old", "width='8' height='8'", "");
  std::filesystem::remove_all(art.Bake());
  art.Draw("a/test_new", "width='9' height='9'", "");
  // /bin/false always fails, so a picture can only come out of this bake if the cache supplies it.
  catalog.AddFolder(art.Bake("/bin/false"));
  EXPECT_TRUE(catalog.Find("test_old"));
  EXPECT_FALSE(catalog.Find("test_new"));
}

TEST_F(SpriteTest, APictureDamagedInTheCacheIsRasterisedAgain) {
  art.Draw("a/test_mended", "width='8' height='8'", "<path d='M0 0h8v8H0z'/>");
  const std::filesystem::path baked = art.Bake();
  std::filesystem::remove_all(baked);
  for (const auto& entry : std::filesystem::directory_iterator(baked.parent_path() / "cache/fennimark/art")) {
    if (entry.path().extension() == ".png") {
      std::ofstream(entry.path(), std::ios::trunc) << "not a picture";
    } else {
      std::filesystem::remove(entry.path());
    }
  }
  const size_t known = catalog.Problems().size();
  catalog.AddFolder(art.Bake("/bin/false"));
  EXPECT_THAT(std::vector(catalog.Problems().begin() + known, catalog.Problems().end()),
              testing::ElementsAre(HasSubstr("test_mended")));

  SpriteCatalog again;
  again.AddFolder(art.Bake());
  ASSERT_TRUE(again.Find("test_mended"));
  EXPECT_FALSE(again.Find("test_mended")->OpaquePoints().empty());
}

}  // namespace
}  // namespace engine
