/*
 * Lays out text with a real font and checks tags, kerning, line breaks, alignment, fitting,
 * truncation and glyph pictures. Most tests change the shared settings, call Lines to build the
 * layout and then compare the returned strings or read the layout that the call left behind. Box
 * sizes are often taken from measured widths, so they follow the font's own metrics.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

using Texts = std::vector<std::string>;

class TextLayoutTest : public testing::Test {
 protected:
  // Measures with default settings in a layout of its own, so neither the fixture's settings nor
  // its last result matter or change.
  float Width(std::string_view text) {
    TextLayout measured;
    measured.Build(text, {}, font);
    return measured.Size().x;
  }

  Texts Lines(std::string_view text) {
    layout.Build(text, settings, font);
    Texts lines;
    for (const TextLine& line : layout.Lines()) {
      lines.emplace_back();
      // A line is a range of characters whose end is not included; tags are already gone from that
      // list.
      for (size_t i = line.begin; i < line.end; ++i) AppendUtf8(lines.back(), layout.Characters()[i].code);
    }
    return lines;
  }

  Font font;
  TextSettings settings;
  TextLayout layout;
};

TEST_F(TextLayoutTest, TagsNestAndAreNotCharacters) {
  // Tag names ignore case, as </b> closes <B>. After </color></b>, e is back to the outer red,
  // whose alpha of 80 in hex is 128 of 255, about 0.5.
  ASSERT_EQ(Lines("a<color=#ff000080>b<B>c<color=\"blue\">d</color></b><size=80>e</size></color>f"), Texts{"abcdef"});
  const auto style = [&](size_t index) { return layout.Characters()[index].style; };
  EXPECT_FALSE(style(0).color);
  EXPECT_NEAR(style(1).color->a, 0.5f, 0.01f);
  EXPECT_TRUE(style(2).bold);
  EXPECT_EQ(style(3).color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(style(4).color, style(1).color);
  EXPECT_FALSE(style(4).bold);
  EXPECT_FALSE(style(5).color);
  // The largest size on the line sets its height, here the 80 of a single letter.
  EXPECT_FLOAT_EQ(layout.Size().y, 80 * TextLayout::kLineHeight);
}

TEST_F(TextLayoutTest, OtherAngleBracketsAreText) {
  // The unknown <x> stays as text, while a known tag goes even if, like </b> here, it closes
  // nothing.
  EXPECT_EQ(Lines("1 < 2 <x> <<i>3</i></b><"), Texts{"1 < 2 <x> <3<"});
  settings.richText = false;
  EXPECT_EQ(Lines("<b>"), Texts{"<b>"});
}

// A text that is revealed letter by letter must not shift as its colour tags move.
TEST_F(TextLayoutTest, KernsAcrossColourTags) {
  EXPECT_LT(Width("To"), Width("T") + Width("o") - 1);
  EXPECT_EQ(Width("<color=#ffffff00>T</color>o"), Width("To"));
}

TEST_F(TextLayoutTest, WrapsWhereALineMayEnd) {
  const struct {
    const char* text;
    const char* widest;
    Texts lines;
  } cases[] = {
      {"one two three", "one two", {"one two ", "three"}},
      {"one\n\ntwo\n", "one two", {"one", "", "two", ""}},
      {"well-known", "well-kno", {"well-", "known"}},
      {"Oui merci !", "Oui merci", {"Oui ", "merci !"}},
      {"mmmmm", "mm", {"mm", "mm", "m"}},
      {"mm", "i", {"m", "m"}},
      {"お城です。はい", "お城です", {"お城で", "す。はい"}},
  };
  settings.wrap = true;
  for (const auto& [text, widest, lines] : cases) {
    // The box is one unit wider than the widest text. A space at a break stays on the line it
    // ends, "!" pulls "merci" down with it, and "。" may not start a line, so "す" moves along. A
    // box too narrow for one letter still gets one per line.
    settings.extent = {Width(widest) + 1, 0};
    EXPECT_EQ(Lines(text), lines);
  }
}

TEST_F(TextLayoutTest, AlignsEachLineInTheBox) {
  settings.extent = {500, 300};
  settings.align = Alignment::TopLeft;
  Lines("long line\nend");
  const Vec2 first = layout.Lines()[1].origin;
  EXPECT_EQ(first.x, 0);

  settings.align = Alignment::BottomRight;
  Lines("long line\nend");
  EXPECT_NEAR(layout.Lines()[1].origin.x, 500 - Width("end"), 0.01f);
  // y points up: moving from top to bottom lowers each line by the height that the text leaves
  // free.
  EXPECT_NEAR(layout.Lines()[1].origin.y, first.y - (300 - layout.Size().y), 0.01f);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
  settings.bestFit = settings.wrap = true;
  settings.maxSize = 80;
  // The width was measured at the default size, so 40 fits with half a unit to spare and a larger
  // size would split the word, though maxSize allows 80.
  settings.extent = {Width("Windmühle") + 0.5f, 1000};
  EXPECT_EQ(Lines("Windmühle"), Texts{"Windmühle"});
  EXPECT_EQ(layout.FontSize(), 40);

  settings.extent = {1000, 30 * TextLayout::kLineHeight};
  Lines("Hi");
  EXPECT_EQ(layout.FontSize(), 30);

  settings.extent = {5, 5};
  Lines("Hi");
  EXPECT_EQ(layout.FontSize(), settings.minSize);
}

TEST_F(TextLayoutTest, TruncationKeepsTheFirstLine) {
  settings.truncate = true;
  settings.extent = {500, 100};
  EXPECT_EQ(Lines("a\nb\nc"), (Texts{"a", "b"}));
  settings.extent = {500, 5};
  // Not even one line fits a height of 5, yet the first is kept rather than showing nothing.
  EXPECT_EQ(Lines("a\nb\nc"), Texts{"a"});
}

TEST_F(TextLayoutTest, EveryScriptHasItsOwnGlyphsAndOutlinesSurroundThem) {
  // This code point is for private use; a character drawn just like it would have no glyph of its
  // own.
  const GlyphBitmap missing = font.Rasterize({.code = U'\U000F0000', .size = 40});
  for (const char32_t code : {U'g', U'ß', U'ã', U'Ж', U'ё', U'城', U'の'}) {
    const GlyphBitmap plain = font.Rasterize({.code = code, .size = 40});
    const GlyphBitmap grown = font.Rasterize({.code = code, .size = 40, .growth = 5 * 4});
    EXPECT_GT(plain.width, 10);
    EXPECT_NE(plain.coverage, missing.coverage);
    // Growth counts in quarter pixels: 20 adds 5 pixels on each side, so 10 to the width and 5 to
    // the top.
    EXPECT_NEAR(grown.width, plain.width + 10, 2);
    EXPECT_NEAR(grown.top, plain.top + 5, 1);
  }
}

}  // namespace
}  // namespace engine
