#include "engine/render/prepared_picture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

#include "support/render_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every pixel differs from its neighbours, so that a shifted, flipped or mixed-up level shows.
Bitmap Gradient(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto alpha = static_cast<std::uint8_t>(40 + 20 * y);
      bitmap.Data()[y * width + x] = {static_cast<std::uint8_t>(alpha * x / width), static_cast<std::uint8_t>(y),
                                      static_cast<std::uint8_t>(x * y % alpha), alpha};
    }
  }
  return bitmap;
}

void ExpectSameLevels(const PreparedPicture& have, const PreparedPicture& want) {
  ASSERT_EQ(have.Levels().size(), want.Levels().size());
  for (std::size_t level = 0; level < want.Levels().size(); ++level) {
    const Bitmap& a = have.Levels()[level];
    const Bitmap& b = want.Levels()[level];
    ASSERT_EQ(a.Width(), b.Width()) << "level " << level;
    ASSERT_EQ(a.Height(), b.Height()) << "level " << level;
    EXPECT_TRUE(std::equal(a.Data(), a.Data() + a.Width() * a.Height(), b.Data())) << "level " << level;
  }
}

std::string ReadBytes(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

class PreparedPictureTest : public testing::Test {
 protected:
  PreparedPictureTest() {
    std::string pattern = fs::temp_directory_path() / "fennimark-picture-XXXXXX";
    _folder = mkdtemp(pattern.data());
  }
  ~PreparedPictureTest() override { fs::remove_all(_folder); }

  std::string File(const std::string& name) const { return _folder / name; }

 private:
  fs::path _folder;
};

TEST_F(PreparedPictureTest, HoldsThePictureInAnAlignedCellWithItsEdgesDrawnOutAndItsMipmaps) {
  const Bitmap source = Gradient(13, 5);
  const PreparedPicture picture = PreparedPicture::Prepare(source);

  EXPECT_EQ(picture.Width(), 13);
  EXPECT_EQ(picture.Height(), 5);
  ASSERT_EQ(picture.Levels().size(), 4u);
  // 13 + 2 * 4 rounds up to 24, 5 + 2 * 4 to 16; then halves.
  const std::vector<std::pair<int, int>> sizes{{24, 16}, {12, 8}, {6, 4}, {3, 2}};
  for (std::size_t level = 0; level < sizes.size(); ++level) {
    EXPECT_EQ(std::pair(picture.Levels()[level].Width(), picture.Levels()[level].Height()), sizes[level]);
  }
  for (const auto& [x, y] : {std::pair{0, 0}, {12, 0}, {0, 4}, {7, 3}, {12, 4}}) {
    EXPECT_EQ(picture.At(x, y), source.At(x, y));
  }
  const Bitmap& cell = picture.Levels()[0];
  EXPECT_EQ(cell.At(0, 0), source.At(0, 0));
  EXPECT_EQ(cell.At(23, 15), source.At(12, 4));
  EXPECT_EQ(cell.At(2, 6), source.At(0, 2));
  EXPECT_EQ(picture.Levels()[1].At(0, 0), source.At(0, 0));  // averaged from four copies of the corner
}

TEST_F(PreparedPictureTest, ComesBackFromItsFilePixelForPixel) {
  for (const auto& [width, height] : {std::pair{1, 1}, {13, 5}, {300, 17}}) {
    const PreparedPicture picture = PreparedPicture::Prepare(Gradient(width, height));
    picture.Save(File("picture"));
    const std::optional<PreparedPicture> loaded = PreparedPicture::Load(File("picture"));
    ASSERT_TRUE(loaded) << width << "x" << height;
    EXPECT_EQ(loaded->Width(), width);
    EXPECT_EQ(loaded->Height(), height);
    ExpectSameLevels(*loaded, picture);
  }
}

TEST_F(PreparedPictureTest, ADamagedOrForeignFileIsRefused) {
  PreparedPicture::Prepare(Gradient(40, 30)).Save(File("good"));
  const std::string good = ReadBytes(File("good"));
  const auto withByte = [&](std::size_t at, char value) {
    std::string bytes = good;
    bytes.at(at) = value;
    return bytes;
  };
  const std::vector<std::pair<std::string, std::string>> damages{
      {"empty", ""},
      {"only the header", good.substr(0, 20)},
      {"cut short", good.substr(0, good.size() - 10)},
      {"with bytes after its end", good + "more"},
      {"another kind of file", withByte(0, 'X')},
      {"a width of 0", withByte(4, 0).replace(5, 3, 3, '\0')},
      {"a huge height", withByte(11, '\x7f')},
      {"prepared with other levels", withByte(12, 3)},
      {"prepared with another gutter", withByte(16, 2)},
      {"a damaged stream", withByte(good.size() / 2, static_cast<char>(good[good.size() / 2] ^ 0x5a))},
  };
  for (const auto& [damage, bytes] : damages) {
    std::ofstream(File("bad"), std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(PreparedPicture::Load(File("bad"))) << damage;
  }
  EXPECT_FALSE(PreparedPicture::Load(File("missing")));
  EXPECT_TRUE(PreparedPicture::Load(File("good")));
}

// Opaque all over but for two translucent texels and an empty middle that holds an opaque square. For every
// part of the picture that a quad may read, between the edges of these and a coarse grid, what is taken to be empty or
// opaque must be so in every texel that filtering may blend at any level: around each point read, the two texels on
// either side of it, at the edge of the cell no further.
TEST_F(PreparedPictureTest, WhatIsTakenAsEmptyOrOpaqueIsSoInEveryTexelThatFilteringReadsAtAnyLevel) {
  constexpr int kWidth = 200;
  constexpr int kHeight = 160;
  constexpr Bitmap::Pixel kOpaque{255, 0, 0, 255};
  Bitmap source(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool isEmpty = x >= 12 && x < 150 && y >= 10 && y < 120 && !(x >= 110 && x < 118 && y >= 60 && y < 68);
      source.Data()[y * kWidth + x] = isEmpty ? Bitmap::Pixel{} : kOpaque;
    }
  }
  source.Data()[5 * kWidth + 5] = {128, 0, 0, 128};
  source.Data()[130 * kWidth + 180] = {128, 0, 0, 128};
  const PreparedPicture picture = PreparedPicture::Prepare(source);
  const PictureBlocks& blocks = *picture.Blocks();

  // Whether every texel that points from `min` to `max` read at some level meets the condition.
  const auto allRead = [&](Vec2 min, Vec2 max, auto&& holds) {
    for (std::size_t level = 0; level < picture.Levels().size(); ++level) {
      const Bitmap& bitmap = picture.Levels()[level];
      const auto scale = static_cast<float>(1 << level);
      const auto texels = [scale](float share, int size, int count) {
        const float at = (static_cast<float>(PreparedPicture::kGutter) + share * static_cast<float>(size)) / scale;
        return std::clamp(static_cast<int>(std::floor(at - 0.5f)), 0, count - 1);
      };
      const int right = std::min(texels(max.x, kWidth, bitmap.Width()) + 1, bitmap.Width() - 1);
      const int bottom = std::min(texels(max.y, kHeight, bitmap.Height()) + 1, bitmap.Height() - 1);
      for (int y = texels(min.y, kHeight, bitmap.Height()); y <= bottom; ++y) {
        for (int x = texels(min.x, kWidth, bitmap.Width()); x <= right; ++x) {
          if (!holds(bitmap.At(x, y))) return false;
        }
      }
    }
    return true;
  };
  const auto sharesOf = [](std::vector<int> edges, int size) {
    std::vector<float> shares;
    for (int step = 0; step <= 20; ++step) shares.push_back(static_cast<float>(step) / 20);
    for (const int edge : edges) shares.push_back(static_cast<float>(edge) / static_cast<float>(size));
    return shares;
  };
  const std::vector<float> across = sharesOf({12, 110, 118, 150, 5, 6, 180, 181}, kWidth);
  const std::vector<float> down = sharesOf({10, 60, 68, 120, 5, 6, 130, 131}, kHeight);
  int empty = 0;
  int opaque = 0;
  for (const float left : across) {
    for (const float right : across) {
      for (const float top : down) {
        for (const float bottom : down) {
          if (right < left || bottom < top) continue;
          const Vec2 min{left, top};
          const Vec2 max{right, bottom};
          if (blocks.AreEmpty(min, max)) {
            ++empty;
            EXPECT_TRUE(allRead(min, max, [](const Bitmap::Pixel& texel) { return texel == Bitmap::Pixel{}; }))
                << "empty: " << left << " " << top << " to " << right << " " << bottom;
          }
          if (blocks.AreOpaque(min, max)) {
            ++opaque;
            EXPECT_TRUE(allRead(min, max, [](const Bitmap::Pixel& texel) { return texel[3] == 255; }))
                << "opaque: " << left << " " << top << " to " << right << " " << bottom;
          }
        }
      }
    }
  }
  // Neither ever holds for what reads outside the picture.
  EXPECT_FALSE(blocks.AreEmpty({0.3f, 0.3f}, {0.4f, 1.1f}));
  EXPECT_FALSE(blocks.AreOpaque({-0.1f, 0}, {0.1f, 0.1f}));
  // The middle is large enough for parts of it to be found empty, and the sides opaque.
  EXPECT_GT(empty, 0);
  EXPECT_GT(opaque, 0);
}

#ifndef __SANITIZE_ADDRESS__  // the sanitizer needs more address space than the limit leaves
// A short file whose header claims the largest size is refused before its levels take a quarter of a gigabyte.
TEST_F(PreparedPictureTest, AShortFileThatClaimsAHugeSizeIsRefusedWithoutTakingItsMemory) {
  PreparedPicture::Prepare(Gradient(40, 30)).Save(File("good"));
  std::string bytes = ReadBytes(File("good"));
  for (const int at : {4, 8}) bytes.replace(at, 4, std::string("\x00\x20\x00\x00", 4));  // 8192 wide and high
  std::ofstream(File("huge"), std::ios::binary | std::ios::trunc) << bytes;
  const std::string path = File("huge");

  // Within a little more address space than the process has, the levels could not be made.
  const auto loadInLittleMemory = [&path] {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t room = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (128 << 20);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    std::exit(PreparedPicture::Load(path) ? 1 : 0);
  };
  EXPECT_EXIT(loadInLittleMemory(), testing::ExitedWithCode(0), "");
}
#endif

TEST_F(PreparedPictureTest, TheBuildBakesWhatTheEngineWouldPrepareFromTheRasterisedDrawing) {
  support::TestArt art;
  art.Draw("ui/test_disc", "width='37' height='21'", "<circle cx='12' cy='10' r='9' fill='#3080c0a0'/>");
  const fs::path baked = art.Bake();

  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(baked)) files.push_back(entry.path().filename());
  ASSERT_EQ(files.size(), 2u) << "the index and the one picture, without the rasterised one";
  const fs::path picture = files[0] == "sprites.tsv" ? files[1] : files[0];
  EXPECT_EQ(picture.extension().string(), PreparedPicture::kFileEnding);

  const fs::path rasterised = baked.parent_path() / "cache/fennimark/art" / picture.stem().concat(".png");
  const std::optional<Bitmap> source = Bitmap::LoadPremultiplied(rasterised);
  ASSERT_TRUE(source);
  const std::optional<PreparedPicture> loaded = PreparedPicture::Load(baked / picture);
  ASSERT_TRUE(loaded);
  ExpectSameLevels(*loaded, PreparedPicture::Prepare(*source));
  EXPECT_GT(loaded->At(12, 10)[3], 0);
  EXPECT_EQ(loaded->At(36, 0)[3], 0);
}

}  // namespace
}  // namespace engine
