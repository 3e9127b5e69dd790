#include "platform/desktop/start_failure.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>

namespace platform::desktop {
namespace {

// No line of the box is longer than 72 characters, but for a single word that is.
void ExpectLinesFit(const std::string& message) {
  for (const auto line : std::views::split(message, '\n')) {
    const std::string_view text(line.begin(), line.end());
    EXPECT_TRUE(text.size() <= 72 || text.find(' ') == text.npos) << text;
  }
}

TEST(StartFailureMessage, MakesTheReasonASentenceAndPutsTheAdviceBelowIt) {
  const std::tuple<const char*, const char*, const char*> kCases[] = {
      // A full stop after a path would read as part of its name.
      {"the game's assets are missing: no /opt/x/baked/art", "Install the game again.",
       "The game's assets are missing: no /opt/x/baked/art\n\nInstall the game again."},
      {"the game is already running on the data folder /srv/My Games/fennimark", "",
       "The game is already running on the data folder /srv/My Games/fennimark"},
      {"/home/a/.config/fennimark/config.json: line 2 is not valid JSON", "",
       "/home/a/.config/fennimark/config.json: line 2 is not valid JSON."},
      {"there is no home folder; set HOME.", "", "There is no home folder; set HOME."},
      {"", "", ""},
  };
  for (const auto& [reason, advice, message] : kCases)
    EXPECT_EQ(StartFailureMessage(reason, advice), message) << reason;
}

TEST(StartFailureMessage, BreaksLongLinesBetweenWordsAndKeepsAPathWhole) {
  const std::string path = "/home/player/" + std::string(80, 'p') + "/fennimark";
  const std::string message = StartFailureMessage("cannot use the data folder " + path + ": Permission denied",
                                                  "Check that you may open this folder and write in it, or start the "
                                                  "game with --data-dir and a folder of your own.");
  EXPECT_EQ(message, "Cannot use the data folder\n" + path +
                         ":\nPermission denied.\n\n"
                         "Check that you may open this folder and write in it, or start the game\n"
                         "with --data-dir and a folder of your own.");
  ExpectLinesFit(message);
}

// The wrapping turns a space into a line break now and then, and changes nothing else: the reason's paths and words,
// doubled spaces and line breaks of its own, all read as written.
TEST(StartFailureMessage, WrapsWithoutChangingAnyOtherCharacter) {
  const std::string reason = "cannot use the data folder /home/player/My  Saved  Games/" + std::string(40, 'x') +
                             "/fennimark: Input/output error\nwhile it was read";
  const std::string message = StartFailureMessage(reason, "");
  std::string unwrapped = message;
  std::ranges::replace(unwrapped, '\n', ' ');
  std::string expected = "C" + reason.substr(1) + ".";
  std::ranges::replace(expected, '\n', ' ');
  EXPECT_EQ(unwrapped, expected);
  EXPECT_THAT(message, testing::HasSubstr("\nwhile it was read."));
  ExpectLinesFit(message);
}

TEST(StartFailure, KeepsTheReasonAsItStands) {
  const StartFailure failure("the game is already running on the data folder /tmp/a", "Switch to its window.");
  EXPECT_STREQ(failure.what(), "the game is already running on the data folder /tmp/a");
  EXPECT_EQ(failure.Advice(), "Switch to its window.");
}

}  // namespace
}  // namespace platform::desktop
