/*
 * Steps the game frame by frame while the bot plays, and turns what can be seen from outside into
 * a table row for each location and at most one problem. Start restores a save, launches the game
 * and subscribes to its events; Run then repeats one step and a fixed series of checks until the
 * run is finished or has failed. The checks share the table's last row and the counters of the
 * previous frame, so their order matters.
 */
#include "autoplay/playthrough.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/time.h"
#include "game/castle/locations/locations_controller.h"
#include "game/devtools/game_play_test_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace autoplay {
namespace {

using game::Player;
using game::devtools::GamePlayTestController;

std::string PathIn(const std::string& folder, const std::string& file) {
  std::filesystem::create_directories(folder);
  return std::filesystem::path(folder) / file;
}

}  // namespace

// The harness may report a problem as soon as it exists, so _options and _problem are declared
// before _game and are ready by then.
Playthrough::Playthrough(Options options)
    : _options(std::move(options)), _game([this] {
        support::Harness::Options device = _options.device;
        device.onProblem = [this](const std::string& problem) { Fail("logged: " + problem); };
        return device;
      }()) {}

std::optional<std::string> Playthrough::Run() {
  Start();
  // CheckProgress compares _orders with the game before Measure brings it up to date, and the
  // picture is taken before Measure adds the row of the next location. Swapping them would hide
  // completed orders or picture the wrong name.
  while (!_problem && !_isFinished) {
    _game.Step();
    CheckProgress();
    CheckAnalytics();
    PictureFinishedLocation();
    Measure();
  }
  // Both need the game as it failed, so they come before Quit.
  if (_problem) {
    Screenshot("failure");
    WriteSave("failure");
  }
  _game.Quit();
  return _problem;
}

void Playthrough::Start() {
  if (!_options.resume.empty()) {
    std::stringstream text;
    text << std::ifstream(_options.resume).rdbuf();
    const engine::Value save = engine::Value::ParseJson(text.str());
    // Saved documents have to be in place before Launch. The file is a list of key and text
    // records, as WriteSave makes it.
    for (const engine::Value& entry : save.Items()) _game.SetSaved(entry.At("key").AsText(), entry.At("text").AsText());
  }
  _game.Launch();
  engine::Time::SetScale(_options.timeScale);
  game::App().StatStopGamePlayTest();
  game::App().GamePlayTestController()->OnStop.Add({this, [this](const std::string& reason) {
                                                      // Any stop ends the loop, and a reason other than
                                                      // completion also counts as a problem.
                                                      _isFinished = true;
                                                      if (reason != GamePlayTestController::kCompletedReason)
                                                        Fail("the bot stopped: " + reason);
                                                    }});

  // The handlers below add to the last row, so the first one must exist. Orders are counted from
  // the current total, which leaves out those a resumed save already had.
  _table.push_back({.location = Player().GetCurrentLocationId()});
  _orders = Player().countCompleteTasks;
  Player().OnDecrementEnergy.Add({this, [this](int energy) { _table.back().energy += energy; }});
  Player().OnIncrementCountStart.Add({this, [this](int stars) { _table.back().stars += stars; }});
}

void Playthrough::Fail(const std::string& problem) {
  // The first problem is kept, since later ones may only follow from it.
  if (!_problem) _problem = problem;
}

void Playthrough::Measure() {
  Pacing& row = _table.back();
  ++row.frames;
  row.orders += Player().countCompleteTasks - std::exchange(_orders, Player().countCompleteTasks);
  // Counts a fall in the balance as spending: from 120 to 100 adds 20, from 100 to 150 adds 0.
  // Spending and earning within one frame are netted. The first frame adds nothing, as _crystals
  // starts at 0.
  row.crystals += std::max(std::exchange(_crystals, Player().countCrystals) - Player().countCrystals, 0);

  const int location = Player().GetCurrentLocationId();
  if (location == row.location) return;
  WriteSave(fmt::format("location_{:02}", location));
  // The last location is finished once the player has left it, so its row is complete by then.
  if (row.location >= _options.lastLocation) {
    _isFinished = true;
  } else {
    _table.push_back({.location = location});
  }
}

void Playthrough::CheckProgress() {
  // The level is exchanged first, so it is updated on each call even when an order was completed
  // too.
  const bool hasProgressed =
      std::exchange(_level, Player().userLevel) != Player().userLevel || _orders != Player().countCompleteTasks;
  _framesWithoutProgress = hasProgressed ? 0 : _framesWithoutProgress + 1;
  if (_framesWithoutProgress > _options.frameBudget) {
    Fail(fmt::format("no order and no build in {} frames. {}", _options.frameBudget,
                     game::App().GamePlayTestController()->TaskStatus()));
  }
}

void Playthrough::CheckAnalytics() {
  support::FakeAnalytics& analytics = _game.Platform().analytics;
  for (const char* name : {"not_valid_save", "wrong_spawners_count"}) {
    for (const platform::AnalyticsRecord& event : analytics.Events(name)) {
      std::string problem = name;
      for (const platform::AnalyticsParameter& parameter : event.parameters) {
        if (const auto* text = std::get_if<std::string>(&parameter.value)) problem += ": " + *text;
      }
      Fail(problem);
    }
  }
  // Cleared after each frame, so an event is looked at once and the records do not pile up over a
  // long run.
  analytics.records.clear();
}

void Playthrough::PictureFinishedLocation() {
  const int location = _table.back().location;
  // The row still names the old location when the player has moved on, which marks it as finished.
  // A stop by the bot counts as well, as the player may not move on after the last one.
  if (_options.screenshots.empty() || (location == Player().GetCurrentLocationId() && !_isFinished)) return;
  Screenshot(fmt::format("location_{:02}", location));
}

void Playthrough::Screenshot(const std::string& name) {
  if (!_options.screenshots.empty()) _game.Screenshot(PathIn(_options.screenshots, name + ".png"));
}

void Playthrough::WriteSave(const std::string& name) {
  if (_options.saves.empty()) return;
  engine::Value save = engine::Value::List();
  for (const auto& [key, text] : _game.Platform().storage.entries) {
    engine::Value& entry = save.Append(engine::Value::Record());
    entry.Set("key", key);
    entry.Set("text", text);
  }
  std::ofstream(PathIn(_options.saves, name + ".json")) << save.ToJson(true);
}

}  // namespace autoplay
