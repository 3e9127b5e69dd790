/*
 * Checks the UTF-8 helpers on text that mixes characters of one to four bytes: counting, slicing,
 * decoding, case and character classes.
 */
#include "engine/text/unicode.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UnicodeTest, CountsAndCutsByCharacter) {
  const std::string text = "aЖ城🏰z";
  EXPECT_EQ(CountCharacters(text), 5u);
  EXPECT_EQ(SliceCharacters(text, 1, 3), "Ж城🏰");
  EXPECT_EQ(SliceCharacters(text, 4), "z");
  // A start past the end gives an empty string.
  EXPECT_EQ(SliceCharacters(text, 9), "");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
}

TEST(UnicodeTest, MalformedBytesBecomeReplacementCharacters) {
  // The stray byte and the cut-off three-byte sequence become one replacement character each.
  EXPECT_EQ(DecodeUtf8("x\xffy\xe5\x9f"), U"x\uFFFDy\uFFFD");
}

TEST(UnicodeTest, MarksBelongToTheirBase) {
  // Lengths are in bytes: one for the e and two for the accent.
  EXPECT_EQ(TextElementLength("e\u0301x"), 3u);
  EXPECT_EQ(TextElementLength("\r\nx"), 2u);
  EXPECT_EQ(TextElementLength("城x"), 3u);
  EXPECT_EQ(TextElementLength(""), 0u);
}

TEST(UnicodeTest, KnowsCaseAndClassesBeyondAscii) {
  EXPECT_EQ(ToUpperCase("straße, ёж"), "STRASSE, ЁЖ");
  EXPECT_EQ(ToLowerCase("ÉTÉ I"), "été i");
  EXPECT_TRUE(IsLetter(U'の'));
  EXPECT_FALSE(IsLetter(U'!'));
  EXPECT_TRUE(IsDecimalDigit(U'７'));
  EXPECT_TRUE(IsWhiteSpace(U'\u3000'));
}

}  // namespace
}  // namespace engine
