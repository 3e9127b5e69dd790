#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/value.h"
#include "engine/input/key.h"
#include "engine/scene/scene.h"
#include "support/fake_platform.h"
#include "support/place.h"
#include "support/screen_reader.h"

namespace platform {
class Application;
}

namespace support {

// The real game on a make-believe device, without a window and as fast as the processor allows:
//
//   support::Harness game;
//   game.PatchSaved("profile", R"({"countEnergy": 50})");
//   game.Launch();
//   game.Tap("OptionsButton");
//   game.WaitFor("Options/CloseButton");
//   game.PassTime(600);
//   game.Relaunch();
//   EXPECT_EQ(game.Saved("profile").At("countEnergy").AsInt(), 55);
//
// An error, exception or assertion that the game logs fails the test, unless the test takes it with `TakeErrors`. An
// action that cannot be carried out throws. The harness knows no class of the game; helpers that do belong in
// tests/game/support/.
class Harness : public engine::Object {
 public:
  static constexpr double kFrame = 1.0 / 60;
  // The main scene is built within it, and has begun to take taps.
  static constexpr double kStartUpSeconds = 1.5;
  static constexpr double kDragSeconds = 0.25;
  static constexpr double kPatienceSeconds = 30;

  struct Options {
    uint64_t seed = 1;
    int screenWidth = 1080;
    bool printLog = false;
    // Gets each error as it is logged, in place of the test.
    std::function<void(const std::string&)> onProblem;
  };

  Harness();
  explicit Harness(Options options);
  ~Harness() override;

  // ---- The device

  FakePlatform& Platform() { return _platform; }
  void MakeDeveloper();

  // ---- Starting and stopping

  // Starts the game and runs it for that long; with 0, just the frame that creates the first scene.
  void Launch(double seconds = kStartUpSeconds);
  // Starts the engine and the platform, but not the game.
  void LaunchBlank();
  bool IsRunning() const { return _application != nullptr; }
  // Whether the game has asked to quit. Frames still run if the test goes on stepping.
  bool WantsToQuit() const;
  // Closes the window. Nothing happens when the game is not running.
  void Quit();
  // The player clicks the window's close button, as the window's close event reaches the runtime; the game may answer
  // with a question in place of quitting, see `WantsToQuit`.
  void PressCloseButton();
  // Ends the process with no chance to save.
  void Kill();
  // Quits, and launches in the same way as last time.
  void Relaunch(double seconds = kStartUpSeconds);
  void LoseFocus();
  void GainFocus();

  // ---- Time

  void Step(int frames = 1, double secondsEach = kFrame);
  void Wait(double seconds);
  // Both run frames until the condition holds, and throw when it does not in time.
  void WaitUntil(engine::FunctionView<bool()> condition, double seconds = kPatienceSeconds);
  // Until the object is visible and has come to rest.
  engine::Ref<engine::SceneObject> WaitFor(std::string_view name, double seconds = kPatienceSeconds);
  // The player is away for that long: the clock jumps while the game is closed or, if it runs, out of focus.
  void PassTime(double seconds);
  void SetDate(platform::DateTime now) { _platform.clock.SetLocalNow(now); }

  // ---- The player's hands. Each goes through the real input and hit test, and runs the frames it takes.

  void Tap(const Place& place);
  void DoubleTap(const Place& place);
  void Drag(const Place& from, const Place& to, double seconds = kDragSeconds);
  void Press(const Place& place);
  void MoveTo(const Place& place, double seconds = 0);
  void Release();
  void PressKey(engine::Key key);
  void Type(std::string_view text);

  // ---- The player's eyes; see screen_reader.h for what names and "visible" mean.

  bool IsVisible(std::string_view name) const { return static_cast<bool>(FindVisible(name)); }
  engine::Ref<engine::SceneObject> Get(std::string_view name) const { return GetVisible(name); }
  // The visible texts on and below the object, joined by blanks.
  std::string TextOf(std::string_view name) const;
  // Whether some visible text contains this one.
  bool ShowsText(std::string_view part) const;

  // Every component of that class on an active object, and the first of them or a false Ref.
  template <class T>
  std::vector<engine::Ref<T>> FindAll() const {
    std::vector<engine::Ref<T>> all;
    for (const auto& root : engine::Scene::Current().Roots()) {
      if (!root->IsActive()) continue;
      for (const engine::Ref<T>& each : root->GetAllInChildren<T>()) all.push_back(each);
    }
    return all;
  }
  template <class T>
  engine::Ref<T> Find() const {
    const std::vector<engine::Ref<T>> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }

  // Instantiates a template in the middle of the screen, over the game, in place of the one before.
  engine::Ref<engine::SceneObject> Preview(std::string_view path);
  void ClosePreview();
  // Needs no display. At scale 1 the picture is 2048 high.
  void Screenshot(const std::string& pngFile, float scale = 0.5f);
  // Draws the screen at half its size, as the benchmark does, and gives the draw calls that it took.
  int DrawCalls();

  // ---- The saved game, as committed. Change it only while the game is closed.

  std::string SavedText(std::string_view key) const;
  engine::Value Saved(std::string_view key) const { return engine::Value::ParseJson(SavedText(key)); }
  void SetSaved(const std::string& key, std::string text);
  // Lays a JSON object over the document, or starts one with it.
  void PatchSaved(const std::string& key, std::string_view json);
  // One of the profile's named flags.
  void SetSavedFlag(const std::string& name, const std::string& value = "true");

  // ---- The log

  // The errors and assertions so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
  // Whether one of the recent lines, of any level, contains the text.
  bool Logged(std::string_view part) const;

 private:
  struct Eye;

  platform::Application& Running() const;
  void Start();
  void Record(engine::LogLevel level, std::string_view message);

  Options _options;
  FakePlatform _platform;
  engine::LogSink _previousSink;
  std::vector<std::string> _errors;
  std::deque<std::string> _recentLog;
  std::unique_ptr<Eye> _eye;
  std::unique_ptr<platform::Application> _application;
  engine::Ref<engine::SceneObject> _preview;
  uint64_t _launches = 0;
  bool _isBlank = false;
};

}  // namespace support
