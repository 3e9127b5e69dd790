#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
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

// What the code fills in or paints, and a translation must therefore keep.
std::set<std::string> MarksOf(const std::string& text) {
  std::set<std::string> marks;
  for (const char* mark : {"{0}", "{1}", "{2}", "<cp>", "</cp>"}) {
    if (text.find(mark) != std::string::npos) marks.insert(mark);
  }
  return marks;
}

// A text that a language lacks is not taken from English: it shows as "not text".
TEST(TranslationsTest, EveryLanguageHasEveryTextWithItsMarks) {
  support::Harness game;
  game.LaunchBlank();
  const std::map<int, std::string> english = TextsIn("english");

  for (const char* language : {"german", "french", "spanish", "portuguese", "russian", "japanese"}) {
    std::map<int, std::string> translated = TextsIn(language);
    for (const auto& [id, text] : english) {
      const auto translation = translated.extract(id);
      if (translation) {
        EXPECT_EQ(MarksOf(translation.mapped()), MarksOf(text)) << language << " " << id;
      } else {
        ADD_FAILURE() << language << " lacks " << id << " " << text;
      }
    }
    EXPECT_THAT(translated, testing::IsEmpty()) << language << " has texts that English has not";
  }
}

}  // namespace
}  // namespace game::shell
