#include <GLES3/gl3.h>
#include <malloc.h>

#include <string>

#include "engine/render/gl/texture_store.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "support/render_test.h"

namespace engine {
namespace {

// What the pages of pictures cost, on the GPU and, under the software rasteriser, in this process.
class TextureStoreTest : public support::RenderTest {
 protected:
  static constexpr std::size_t kFullPage = std::size_t{2048} * 2048 * 4 * 4 / 3;  // with its mipmaps

  TextureStoreTest() {
    DrawQuarters();
    art.Draw("test/test_tower", "width='100' height='600'",
             "<path d='M0 0h100v300H0z' fill='#f0f'/><path d='M0 300h100v300H0z' fill='#ff0'/>");
    art.Draw("locations/test_place/test_wall", "width='1000' height='1000'",
             "<path d='M0 0h1000v1000H0z' fill='#0ff'/>");
    art.Draw("locations/test_other_place/test_door", "width='600' height='800'",
             "<path d='M0 0h600v800H0z' fill='#f80'/>");
    LoadArt();
  }

  Ref<SceneObject> Show(const std::string& sprite, Vec2 position, float side) {
    return Make(fmt::format("<Object pos='{} {}' size='{} {}'><Image sprite='{}'/></Object>", position.x, position.y,
                            side, side, sprite));
  }

  static std::vector<Bitmap::Pixel> Pixels(const Bitmap& shot) {
    std::vector<Bitmap::Pixel> pixels;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) pixels.push_back(shot.At(x, y));
    }
    return pixels;
  }

  // Why this process's memory does not show the driver's textures; empty when it does.
  static std::string WhyTexturesAreElsewhere() {
#ifdef __SANITIZE_ADDRESS__
    return "the address sanitizer has an allocator of its own";
#else
    const std::string driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (driver.find("llvmpipe") == std::string::npos && driver.find("softpipe") == std::string::npos) {
      return "the textures of " + driver + " are not in this process";
    }
    return "";
#endif
  }

  // Bytes that this process has allocated and not freed.
  static std::size_t AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
  }
};

TEST_F(TextureStoreTest, APageIsAsTallAsItsPicturesAndGrowsWithoutChangingThem) {
  // Large and shrunk to an eighth, so that the smallest mipmap is drawn too.
  Show("test_quarters", {-300, 300}, 400);
  Show("test_quarters", {-300, -100}, 50);
  Shoot();
  const std::vector<Bitmap::Pixel> before = Pixels(shot);
  const std::size_t onePicture = renderer.Stats().textureBytes;
  EXPECT_LE(onePicture, kFullPage / 8);

  // Taller than the page; drawn where the others are not.
  Show("test_tower", {300, 0}, 600);
  Shoot();
  EXPECT_GT(renderer.Stats().textureBytes, onePicture);
  EXPECT_LE(renderer.Stats().textureBytes, kFullPage / 2);
  EXPECT_TRUE(Shows({300, 150}, "#f0f"));
  EXPECT_TRUE(Shows({300, -150}, "#ff0"));
  const std::vector<Bitmap::Pixel> after = Pixels(shot);
  int changed = 0;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width() / 2; ++x) changed += before[y * shot.Width() + x] != after[y * shot.Width() + x];
  }
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

// Frames drawn without a swap, as the tests and the benchmarks draw them: the driver lets go of a texture that has
// left the scene with the first frame drawn without it. The software rasteriser keeps what a frame reads until the next
// one starts, also once deleted.
TEST_F(TextureStoreTest, APageThatLeavesTheSceneLeavesTheDriverToo) {
  if (const std::string elsewhere = WhyTexturesAreElsewhere(); !elsewhere.empty()) GTEST_SKIP() << elsewhere;
  Show("test_quarters", {0, 0}, 100);
  renderer.Draw(16, 16);
  const std::size_t withoutWall = renderer.Stats().textureBytes;
  const auto wall = Show("test_wall", {0, 0}, 1000);
  renderer.Draw(16, 16);
  const std::size_t wallBytes = renderer.Stats().textureBytes - withoutWall;
  ASSERT_GT(wallBytes, kFullPage / 8);
  const std::size_t withWall = AllocatedBytes();

  Destroy(wall);
  Step();
  renderer.Draw(16, 16);
  EXPECT_EQ(renderer.Stats().textureBytes, withoutWall);
  EXPECT_LT(AllocatedBytes() + wallBytes / 2, withWall);
}

// Frames that draw masks hand the driver several passes each, one for every change of framebuffer; frames after them
// hand over one. The page of a picture that all those passes showed still goes with the first frame drawn without it.
TEST_F(TextureStoreTest, APageLeavesTheDriverAlsoAfterFramesOfManyPasses) {
  if (const std::string elsewhere = WhyTexturesAreElsewhere(); !elsewhere.empty()) GTEST_SKIP() << elsewhere;
  constexpr int kSide = 1024;  // large enough that the rasteriser is still busy with a pass when the next one comes
  Show("test_quarters", {0, 0}, 100);
  renderer.Draw(kSide, kSide);
  const std::size_t withoutWall = renderer.Stats().textureBytes;
  const auto wall = Show("test_wall", {0, 0}, 1000);
  std::vector<Ref<SceneObject>> masked;
  for (int group = 0; group < 6; ++group) {
    masked.push_back(Make(R"(<Object size="1000 1000"><Image sprite="test_quarters"/><Mask/>
      <Object anchor="stretch"><Image sprite="test_wall"/></Object></Object>)"));
  }
  for (int frame = 0; frame < 10; ++frame) renderer.Draw(kSide, kSide);
  const std::size_t wallBytes = renderer.Stats().textureBytes - withoutWall;
  ASSERT_GT(wallBytes, kFullPage / 8);

  for (const Ref<SceneObject>& group : masked) Destroy(group);
  Step();
  renderer.Draw(kSide, kSide);
  const std::size_t withWall = AllocatedBytes();
  Destroy(wall);
  Step();
  renderer.Draw(kSide, kSide);
  EXPECT_EQ(renderer.Stats().textureBytes, withoutWall);
  EXPECT_LT(AllocatedBytes() + wallBytes / 2, withWall);
}

// A location giving way to the next in one frame: the new pictures take over the page that the old ones left, rather
// than adding one while the driver may still hold the old.
TEST_F(TextureStoreTest, PicturesArrivingAsOthersLeaveTakeOverTheirPage) {
  gl::TextureStore store;
  std::shared_ptr<Texture> wall = Sprite::Find("test_wall")->GetTexture();
  store.Request(wall);
  store.LoadRequested();
  const std::weak_ptr<gl::GlTexture> wallPage = store.Find(*wall)->page;
  const std::size_t bytes = store.Bytes();

  wall.reset();
  store.ReleaseUnowned();
  std::shared_ptr<Texture> door = Sprite::Find("test_door")->GetTexture();
  store.Request(door);
  store.LoadRequested();
  store.DropSpare();
  ASSERT_FALSE(wallPage.expired());
  EXPECT_EQ(store.Find(*door)->page, wallPage.lock());
  EXPECT_EQ(store.Bytes(), bytes);

  // One that nothing takes over goes at the end of the frame.
  const std::weak_ptr<gl::GlTexture> doorPage = store.Find(*door)->page;
  door.reset();
  store.ReleaseUnowned();
  EXPECT_FALSE(doorPage.expired());
  store.DropSpare();
  EXPECT_TRUE(doorPage.expired());
  EXPECT_EQ(store.Bytes(), 0U);
}

// A picture's page is made from the size that its atlas gives, while its file is being read; a file that disagrees is
// left out, and said to be wrong, rather than drawn over its neighbours.
TEST_F(TextureStoreTest, APictureWhoseFileDisagreesWithItsAtlasIsLeftOut) {
  gl::TextureStore store;
  const std::shared_ptr<Texture> door = Sprite::Find("test_door")->GetTexture();
  const auto wrong = std::make_shared<Texture>(door->File(), 300, 200);
  store.Request(wrong);
  store.Request(door);
  store.LoadRequested();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("is 600x800, not 300x200")));
  ASSERT_NE(store.Find(*wrong), nullptr);
  EXPECT_EQ(store.Find(*wrong)->page, nullptr);
  ASSERT_NE(store.Find(*door)->page, nullptr);
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

// The store knows a texture by its address. The textures of an atlas live in one list, which goes when its last
// picture leaves the scene; the list of another atlas, made in the same frame, can take its place in memory.
TEST_F(TextureStoreTest, ATextureMadeWhereAFreedOneWasGetsItsOwnPage) {
  const auto inList = [](int side) {
    const auto list = std::make_shared<std::vector<Texture>>();
    list->emplace_back(Texture::Source::Pixels, side, side);
    return std::shared_ptr<Texture>(list, &list->front());
  };
  gl::TextureStore store;
  std::shared_ptr<Texture> first = inList(4);
  store.Request(first);
  const Texture* address = first.get();
  first.reset();
  const std::shared_ptr<Texture> second = inList(16);
  if (second.get() != address) GTEST_SKIP() << "the allocator put the second texture elsewhere";

  store.Request(second);
  const gl::Placement* placement = store.Find(*second);
  ASSERT_NE(placement, nullptr);
  EXPECT_EQ(placement->page->Width(), 16);
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace engine
