#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/harness.h"

namespace autoplay {

// What one location took.
struct Pacing {
  int location = 0;
  int orders = 0;
  int stars = 0;
  int energy = 0;
  int crystals = 0;
  int frames = 0;
};

// One run of the bot, watched from outside. The bot has no time limit and takes no notice of assertions, damaged saves
// or lost generator parts, so all of that is looked for here.
class Playthrough : public engine::Object {
 public:
  struct Options {
    support::Harness::Options device;
    int lastLocation = 16;
    // Above 5 the pointer jumps. The bot's save and reload of every document is paced by scaled time, so a faster
    // game only spends more of each frame on those.
    float timeScale = 10;
    // The most frames between one completed order or build and the next.
    int frameBudget = 60000;
    // Folders; nothing is written when they are empty.
    std::string screenshots;
    std::string saves;
    // A file of `saves` to start from, in place of a fresh profile.
    std::string resume;
  };

  explicit Playthrough(Options options);

  // Gives what went wrong, or nothing when the last location was finished.
  std::optional<std::string> Run();

  const std::vector<Pacing>& Table() const { return _table; }

 private:
  void Start();
  void Fail(const std::string& problem);
  void Measure();
  void CheckProgress();
  void CheckAnalytics();
  void PictureFinishedLocation();
  void Screenshot(const std::string& name);
  void WriteSave(const std::string& name);

  Options _options;
  std::optional<std::string> _problem;
  support::Harness _game;
  std::vector<Pacing> _table;
  bool _isFinished = false;
  int _orders = 0;
  int _crystals = 0;
  int _level = 0;
  int _framesWithoutProgress = 0;
};

}  // namespace autoplay
