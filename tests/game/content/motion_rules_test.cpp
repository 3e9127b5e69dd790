#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/build_folders.h"
#include "engine/core/value.h"

// What moves for ever in a picture moves in one way for each kind of motion, so that a later change of pace or look is
// made in one place.
namespace game {
namespace {

namespace fs = std::filesystem;

constexpr float kWholeTurn = 360;

engine::Value Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return engine::Value::ParseJson(text.str(), file.string());
}

// A wheel, a gear or a hand turns through a spinning component; a looping clip that turns a part round is a second way.
TEST(MotionRules, NoLoopingClipTurnsAPartRound) {
  const fs::path assets = engine::OptionsForThisBuild().assetFolder;
  int controllers = 0;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(assets)) {
    if (!file.is_regular_file() || file.path().extension() != ".json") continue;
    const engine::Value document = Read(file.path());
    const engine::Value* type = document.IsRecord() ? document.Find("$type") : nullptr;
    if (!type || type->AsText() != "AnimatorController") continue;
    ++controllers;
    const engine::Value* clips = document.Find("clips");
    if (!clips) continue;
    for (const engine::Value& clip : clips->Items()) {
      const engine::Value* loop = clip.Find("loop");
      const engine::Value* tracks = clip.Find("tracks");
      if (!loop || !loop->AsBool() || !tracks) continue;
      for (const engine::Value& track : tracks->Items()) {
        if (!track.Key().ends_with(".angle") || !track.IsList()) continue;
        std::vector<float> angles;
        for (const engine::Value& key : track.Items()) {
          if (key.IsList() && key.Items().size() > 1 && key.Items()[1].IsNumber()) {
            angles.push_back(key.Items()[1].AsFloat());
          }
        }
        if (angles.empty()) continue;
        const auto [least, most] = std::ranges::minmax(angles);
        EXPECT_LT(most - least, kWholeTurn) << fs::relative(file.path(), assets).string() << " turns " << track.Key()
                                            << " round in its clip " << clip.Key();
      }
    }
  }
  // The castle's motions, the builders, the cut scene and many dialogs have one; none found means the search is broken.
  EXPECT_GT(controllers, 40);
}

}  // namespace
}  // namespace game
