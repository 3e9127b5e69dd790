#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "engine/assets/build_folders.h"
#include "engine/audio/audio_clip.h"
#include "support/harness.h"

// A cue whose clip is missing is dropped without a word while playing, so the cues that the code names are checked
// here, with the music. The content check sees to the cues that assets name.
namespace game {
namespace {

namespace fs = std::filesystem;

// The board's merge sound climbs a note with each merge in a row, up to this one.
constexpr int kHighestMergeCue = 8;

// Each with a file that names it.
std::map<std::string, std::string> CuesInCode() {
  const std::regex literal(R"re(PlayCue\("([^"]+)"[,)])re");
  std::map<std::string, std::string> cues;
  const fs::path sources = fs::canonical(engine::OptionsForThisBuild().assetFolder).parent_path() / "src/game";
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(sources)) {
    if (!file.is_regular_file()) continue;
    std::ifstream lines(file.path());
    for (std::string line; std::getline(lines, line);) {
      for (std::sregex_iterator cue(line.begin(), line.end(), literal), end; cue != end; ++cue) {
        cues.emplace(cue->str(1), file.path().filename());
      }
    }
  }
  for (int level = 1; level <= kHighestMergeCue; ++level) cues.emplace("merge_" + std::to_string(level), "merge cue");
  return cues;
}

class CueRules : public testing::Test {
 protected:
  CueRules() { game.LaunchBlank(); }

  support::Harness game;
};

TEST_F(CueRules, EveryCueThatTheCodePlaysHasAClip) {
  const std::map<std::string, std::string> cues = CuesInCode();
  // The board, the orders, the castle and the dialogs each play some; finding none would mean the search is broken.
  EXPECT_GT(cues.size(), 40u);
  for (const auto& [cue, file] : cues) {
    EXPECT_TRUE(engine::AudioClip::Load("sounds/" + cue)) << file << " plays the cue " << cue;
  }
}

// The music fades out over the last two seconds of a track and the next one fades in over five, so a short track would
// be mostly fading.
TEST_F(CueRules, EachOfTheThreeTracksLastsMoreThanAMinute) {
  constexpr float kShortestTrack = 60;
  for (int track = 1; track <= 3; ++track) {
    const std::string path = "Music/background_music_" + std::to_string(track);
    const engine::Ref<engine::AudioClip> clip = engine::AudioClip::Load(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_GE(clip->Length(), kShortestTrack) << path;
  }
}

}  // namespace
}  // namespace game
