#pragma once

#include <fmt/core.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_catalog.h"
#include "support/engine_test.h"

namespace support {

// A folder of drawings written by the test and put through the real baker.
class TestArt {
 public:
  TestArt() {
    std::string pattern = std::filesystem::temp_directory_path() / "fennimark-art-XXXXXX";
    _folder = mkdtemp(pattern.data());
  }
  ~TestArt() { std::filesystem::remove_all(_folder); }

  void Draw(const std::string& path, const std::string& attributes, const std::string& body) {
    const std::filesystem::path file = _folder / "art" / (path + ".svg");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' " << attributes << '>' << body << "</svg>";
  }

  // Gives the folder of the baked pictures.
  std::string Bake(const std::string& rasteriser = "$(command -v rsvg-convert)") {
    const std::string command = fmt::format(
        "XDG_CACHE_HOME='{0}/cache' '{1}/../fennimark-bake-art' \"{2}\" '{0}/art' '{0}/baked' >'{0}/log' 2>&1",
        _folder.string(), engine::OptionsForThisBuild().bakedFolder, rasteriser);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return _folder / "baked";
  }

 private:
  std::filesystem::path _folder;
};

// Draws scenes without a display and looks at the pixels.
class RenderTest : public EngineTest {
 protected:
  void LoadArt() { engine::PerRun<engine::SpriteCatalog>().AddFolder(art.Bake()); }

  // "test_quarters": a 100 x 100 square of red, green, blue and white quarters (top left, top right, bottom left,
  // bottom right), which shows where a picture's corners and its mipmaps land.
  void DrawQuarters() {
    art.Draw("test/test_quarters", "width='100' height='100'",
             "<path d='M0 0h50v50H0z' fill='#f00'/><path d='M50 0h50v50H50z' fill='#0f0'/>"
             "<path d='M0 50h50v50H0z' fill='#00f'/><path d='M50 50h50v50H50z' fill='#fff'/>");
  }

  void Shoot(float scale = 0.5f) { shot = renderer.Screenshot(_scale = scale); }

  engine::Bitmap::Pixel PixelAt(engine::Vec2 world) const {
    return shot.At(engine::FloorToInt(shot.Width() / 2.0 + world.x * _scale),
                   engine::FloorToInt(shot.Height() / 2.0 - world.y * _scale));
  }

  testing::AssertionResult Shows(engine::Vec2 world, std::string_view color, int tolerance = 3) const {
    const engine::Color wanted = engine::Color::Parse(color).value();
    const auto [r, g, b, a] = PixelAt(world);
    const auto near = [tolerance](int have, float want) {
      return std::abs(have - engine::RoundToInt(want * 255)) <= tolerance;
    };
    if (near(r, wanted.r) && near(g, wanted.g) && near(b, wanted.b) && a == 255) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("the pixel is #{:02x}{:02x}{:02x}{:02x}", r, g, b, a);
  }

  TestArt art;
  engine::OffscreenContext context;
  engine::Renderer renderer;
  engine::Bitmap shot;

 private:
  float _scale = 1;
};

}  // namespace support
