/*
 * Checks how localized texts are parsed, which language is chosen and how labels keep up with it.
 * The tests put text files in place under the localization folder, set the language of the fake
 * device and read texts through GetText or through a label with a StringGetter. Changing the
 * device's language is enough to switch texts; nothing is relaunched.
 */
#include "game/shell/text/text_manager.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/text/text.h"
#include "game/ui/widgets/string_getter.h"
#include "support/harness.h"

namespace game::shell {
namespace {

using platform::SystemLanguage;

// An id present in the shipped English texts, where it reads "d".
constexpr int kDayText = 34;

class TextManagerTest : public testing::Test {
 protected:
  TextManagerTest() { game.LaunchBlank(); }

  void Speak(SystemLanguage language) { game.Platform().device.language = language; }
  void AddTexts(const std::string& file, std::string lines) {
    Assets::AddFile("Data/Localizations/" + file + ".txt", std::move(lines));
  }

  support::Harness game;
};

TEST_F(TextManagerTest, ReadsOneTextALine) {
  AddTexts(
      "game_text_german",
      "1 word \r\n2  indented\r3 a\\nb\n\n4\n 5 skipped\n6 see http://x\n7 a --/ b\n-1 title\n8 old\n8 new\n9 game");
  // The book texts override the game texts where both have an id, as 9 shows.
  AddTexts("book_text_german", "9 book");
  Speak(SystemLanguage::German);

  const std::pair<int, const char*> expected[] = {{1, "word"},     {2, " indented"}, {3, "a\nb"},     {4, "not text"},
                                                  {5, "not text"}, {6, "not text"},  {7, "not text"}, {-1, "title"},
                                                  {8, "new"},      {9, "book"}};
  for (const auto& [id, text] : expected) EXPECT_EQ(GetText(id), text) << id;
}

TEST_F(TextManagerTest, ABadIdIsReportedAndStoredUnderZero) {
  AddTexts("game_text_german", "x1 stray");
  Speak(SystemLanguage::German);
  // "x1" is not a number, so the text lands under 0.
  EXPECT_EQ(GetText(0), "stray");
  EXPECT_EQ(game.TakeErrors().size(), 1u);
}

TEST_F(TextManagerTest, HighlightsSurviveUpperCasing) {
  AddTexts("game_text_russian", "1 ещё <cp>5</cp>");
  Speak(SystemLanguage::Russian);
  // The short cp tag is expanded to a colour tag, and upper-casing must leave tags alone or the
  // markup would break. The fallback for an absent text is upper-cased as well.
  EXPECT_EQ(GetText(1), "ещё <color=#2184E1FF>5</color>");
  EXPECT_EQ(GetText(1, true), "ЕЩЁ <color=#2184E1FF>5</color>");
  EXPECT_EQ(GetText(2, true), "NOT TEXT");
}

TEST_F(TextManagerTest, FollowsTheDeviceAndBorrowsNoTextFromEnglish) {
  AddTexts("game_text_russian", "34 д");
  // Ukrainian and Belarusian read the Russian texts, and an unlisted language reads English. The
  // order goes there and back, so a language kept from the previous round would be noticed.
  for (const auto& [language, text] :
       {std::pair{SystemLanguage::Ukrainian, "д"}, {SystemLanguage::Other, "d"}, {SystemLanguage::Belarusian, "д"}}) {
    Speak(language);
    EXPECT_EQ(GetText(kDayText), text);
  }
  Speak(SystemLanguage::Russian);
  // The Russian file above holds just id 34, so 35 is absent and must not be filled from English.
  EXPECT_EQ(GetText(kDayText + 1), "not text");
}

TEST_F(TextManagerTest, AStringGetterFollowsTheLanguageUntilItsLabelIsOverwritten) {
  AddTexts("game_text_russian", "34 д");
  Assets::AddFile("Test/Label.xml", R"(<Object><StringGetter _textId="34" _isUpper="true"/><Text/></Object>)");
  const Ref<Text> label = Assets::Instantiate<Text>("Test/Label");
  EXPECT_EQ(label->GetText(), "D");

  Speak(SystemLanguage::Russian);
  game.Step();
  EXPECT_EQ(label->GetText(), "Д");

  label->SetText("mine");
  // Gives the getter a frame with the foreign text before the language changes.
  game.Step();
  Speak(SystemLanguage::English);
  game.Step();
  EXPECT_EQ(label->GetText(), "mine");
}

TEST_F(TextManagerTest, AStringGetterKeepsItsJapaneseBrokenToSize) {
  AddTexts("game_text_japanese", "34 あいうえおかきく");
  Speak(SystemLanguage::Japanese);
  Assets::AddFile("Test/Label.xml",
                  R"(<Object size="500 200"><Text size="40" wrap="true"/><StringGetter _textId="34"/></Object>)");
  const Ref<Text> label = Assets::Instantiate<Text>("Test/Label");
  game.Step(2);
  // At size 40 all eight characters fit in 500, but 210 holds five, so the getter's text has to be
  // broken anew after the resize.
  label->Node().SetSize({210, 200});
  game.Step(2);
  EXPECT_EQ(label->GetText(), "あいうえお\nかきく");

  Speak(SystemLanguage::English);
  game.Step();
  EXPECT_EQ(label->GetText(), "d");
}

}  // namespace
}  // namespace game::shell
