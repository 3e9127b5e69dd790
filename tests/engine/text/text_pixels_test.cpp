/*
 * Renders single letters with a wide outline and compares the colours along a line through each
 * with the expected strokes. The page is built once and reused. For each case the text is set,
 * then a frame is shot, then Cross reads the colours, and that order matters.
 */
#include "engine/text/text.h"
#include "support/render_test.h"

namespace engine {
namespace {

class TextPixelsTest : public support::RenderTest {
 protected:
  // The colours met on the way along a line: '.' the background, 'o' the outline, '#' a letter.
  std::string Cross(Vec2 from, Vec2 step, int steps) const {
    std::string runs;
    for (int i = 0; i < steps; ++i) {
      const Vec2 point = from + step * static_cast<float>(i);
      for (const auto& [color, mark] : {std::pair{"#0000ff", '.'}, {"#ff0000", 'o'}, {"#ffffff", '#'}}) {
        // A mark is added where it differs from the last one, so a stroke of any thickness counts
        // once. A point that matches none of the three colours adds nothing.
        if (Shows(point, color) && !runs.ends_with(mark)) runs += mark;
      }
    }
    return runs;
  }
};

TEST_F(TextPixelsTest, OutlinedLettersOfEachScriptHaveTheirStrokes) {
  const Ref<Text> text = Make(R"(
    <Object name="Page" size="1080 2048">
      <Canvas/>
      <Image color="#0000ff"/>
      <Object name="Label"><Text size="300" outline="12" outlineColor="#ff0000"/></Object>
    </Object>)")
                             ->GetInChildren<Text>();
  const struct {
    const char* letter;
    Vec2 direction;
    const char* runs;
  } cases[] = {
      {"O", kRight, ".o#o.o#o."},
      {"Ш", kRight, ".o#o.o#o.o#o."},
      {"三", kUp, ".o#o.o#o.o#o."},
  };
  for (const auto& [letter, direction, runs] : cases) {
    text->SetText(letter);
    Shoot();
    EXPECT_EQ(Cross(direction * -250, direction, 500), runs) << letter;
  }
}

}  // namespace
}  // namespace engine
