/*
 * Starts the game on a device set to a given language and checks the text that reaches the screen.
 * One helper sets the language, loads the game and returns the message of the exit dialog; the
 * story test launches by itself and reads the narration page by page. For Japanese the checks go
 * line by line and look for characters that may not stand at either end.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "game/prelude.h"
#include "game/support/game_test.h"

namespace game {
namespace {

using platform::SystemLanguage;

// Reads the exit dialog on a device with that language. Its message is text 10150.
class Language : public support::GameTest {
 protected:
  // Full of characters that may not begin or end a line.
  static constexpr const char* kJapanese =
      "ゲームはセーブされました。「フェニマークのおしろ」は、ずっとあなたをまっています！";

  std::string ExitMessageIn(SystemLanguage language) {
    game.Platform().device.language = language;
    support::Prepare(game, {});
    game.LaunchBlank();
    // The record is the id, a space and the text. It has to be added after the blank launch and
    // before the Loader scene runs, so that the start-up finds it.
    Assets::AddFile("Data/Localizations/game_text_japanese.txt", std::string("10150 ") + kJapanese);
    Scene::Current().Load("Loader");
    game.Wait(support::Harness::kStartUpSeconds);
    game.PressKey(Key::Escape);
    game.WaitFor("StayButton");
    return game.TextOf("Exit/Message");
  }
};

TEST_F(Language, Russian) {
  EXPECT_EQ(ExitMessageIn(SystemLanguage::Russian), "Игра сохранена. Замок будет вас ждать!");
}

TEST_F(Language, JapaneseIsBrokenByItsOwnRules) {
  const std::vector<std::string> lines = Split(ExitMessageIn(SystemLanguage::Japanese), '\n');
  EXPECT_GT(lines.size(), 1u);
  // Joined with nothing in between, the lines must give back the whole text: a break may add a
  // newline but not drop or add a character.
  EXPECT_EQ(Join(lines, ""), kJapanese);
  for (const std::string& line : lines) {
    for (const char* closing : {"。", "、", "」", "！", "ー", "っ", "ェ"})
      EXPECT_FALSE(line.starts_with(closing)) << line;
    EXPECT_FALSE(line.ends_with("「")) << line;
  }
}

TEST_F(Language, TheOpeningStoryIsBrokenByTheSameRulesPageByPage) {
  game.Platform().device.language = SystemLanguage::Japanese;
  game.Launch();
  std::set<std::string> pages;
  for (int page = 0; page < 3; ++page) {
    game.Wait(6);
    const std::string narration = game.TextOf("Narration");
    pages.insert(narration);
    const std::vector<std::string> lines = Split(narration, '\n');
    EXPECT_GT(lines.size(), 1u) << narration;
    for (const std::string& line : lines) {
      for (const char* closing : {"。", "、", "」", "！", "？", "ー", "っ", "ゃ", "ょ", "ッ", "ャ", "ョ", "ェ"})
        EXPECT_FALSE(line.starts_with(closing)) << line;
      EXPECT_FALSE(line.ends_with("「")) << line;
    }
    game.Tap(Vec2{0, 0});
  }
  // A set keeps equal texts once, so a tap that failed to turn the page would leave fewer than
  // three.
  EXPECT_EQ(pages.size(), 3u);
}

TEST_F(Language, EnglishStandsInForAnUnknownOne) {
  EXPECT_THAT(ExitMessageIn(SystemLanguage::Other), testing::StartsWith("Your game is saved."));
}

}  // namespace
}  // namespace game
