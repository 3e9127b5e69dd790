#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <span>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/text/font.h"
#include "engine/text/unicode.h"
#include "game/shell/text/text_line.h"
#include "support/harness.h"

namespace game::shell {
namespace {

using engine::Assets;
using engine::Split;

std::map<int, std::string> TextsIn(const std::string& language) {
  std::map<int, std::string> texts;
  for (const std::string file : {"game_text_", "book_text_"}) {
    for (const std::string& line : Split(Assets::LoadText("Data/Localizations/" + file + language).value(), '\n'))
      ReadTextLine(line, texts);
  }
  return texts;
}

// What the code fills in, paints or breaks, and a translation must therefore keep as often as English has it: every
// "{N}", every tag and every line break.
std::multiset<std::string> MarksOf(const std::string& text) {
  static const std::regex mark(R"(\{\d+\}|<[^<>]*>|\n)");
  std::multiset<std::string> marks;
  for (std::sregex_iterator found(text.begin(), text.end(), mark), end; found != end; ++found)
    marks.insert(found->str());
  return marks;
}

// Japanese has no blanks to break a line at, so its translator may break a line where a typesetter would, between two
// sentences or before a phrase; the label breaks there and nowhere else on that line. It keeps English's breaks too.
std::multiset<std::string> MarksKeptBy(const std::string& language, const std::string& translation,
                                       const std::string& english) {
  std::multiset<std::string> marks = MarksOf(translation);
  if (language != "japanese") return marks;
  const size_t breaks = MarksOf(english).count("\n");
  if (marks.count("\n") < breaks) return marks;
  marks.erase("\n");
  for (size_t i = 0; i < breaks; ++i) marks.insert("\n");
  return marks;
}

constexpr const char* kLanguages[] = {"english", "german", "french", "spanish", "portuguese", "russian", "japanese"};

// A text that a language lacks is not taken from English: it shows as "not text".
TEST(TranslationsTest, EveryLanguageHasEveryTextWithItsMarks) {
  support::Harness game;
  game.LaunchBlank();
  const std::map<int, std::string> english = TextsIn("english");

  for (const char* language : std::span(kLanguages).subspan(1)) {
    std::map<int, std::string> translated = TextsIn(language);
    for (const auto& [id, text] : english) {
      const auto translation = translated.extract(id);
      if (translation) {
        EXPECT_EQ(MarksKeptBy(language, translation.mapped(), text), MarksOf(text)) << language << " " << id;
      } else {
        ADD_FAILURE() << language << " lacks " << id << " " << text;
      }
    }
    EXPECT_THAT(translated, testing::IsEmpty()) << language << " has texts that English has not";
  }
}

// The characters of a text, or of its capitals, that neither face of the font draws. Labels may show a text
// upper-cased, so the capitals must be drawable too.
std::set<char32_t> Undrawable(const std::string& text) {
  std::set<char32_t> missing;
  for (const std::string& shown : {text, engine::ToUpperCase(text)}) {
    for (const char32_t character : engine::DecodeUtf8(shown)) {
      if (!engine::IsControl(character) && !engine::Font::Default().Has(character)) missing.insert(character);
    }
  }
  return missing;
}

TEST(TranslationsTest, TheFontsDrawEveryCharacterOfEveryLanguage) {
  support::Harness game;
  game.LaunchBlank();
  for (const char* language : kLanguages) {
    std::set<char32_t> missing;
    for (const auto& [id, text] : TextsIn(language)) missing.merge(Undrawable(text));
    EXPECT_THAT(missing, testing::IsEmpty()) << language;
  }
  // The consent texts have files of their own, and the rivals' names come with the game.
  for (const char* file : {"UserConsent/Localizations/user_consent_english",
                           "UserConsent/Localizations/user_consent_russian", "Data/users_to_tournaments"}) {
    EXPECT_THAT(Undrawable(Assets::LoadText(file).value()), testing::IsEmpty()) << file;
  }
}

// The check itself must see a character that neither face has.
TEST(TranslationsTest, TheFontsLackWhatNoFaceHas) {
  support::Harness game;
  game.LaunchBlank();
  EXPECT_TRUE(engine::Font::Default().Has(U'ß'));
  EXPECT_TRUE(engine::Font::Default().Has(U'城'));
  EXPECT_FALSE(engine::Font::Default().Has(U'\U0001F9CC'));
  EXPECT_THAT(Undrawable("Tea \U0001F9CC"), testing::ElementsAre(U'\U0001F9CC'));
}

}  // namespace
}  // namespace game::shell
