/*
 * Drives a real application over the fake platform, one frame at a time, on behalf of a test.
 * Launch or LaunchBlank creates the application; what needs it afterwards reaches it through
 * Running, which throws while there is none. Actions of the player set the engine's input state
 * and then call Step, which moves the fake clock and the runtime by the same amount. The fake
 * platform outlives each application, so the saved entries carry over to a relaunch. Log lines
 * arrive at Record throughout, and the errors still held at the end fail the test.
 */
#include "support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/build_folders.h"
#include "engine/input/input.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "platform/application.h"

namespace support {
namespace {

using engine::Input;
using engine::Ref;
using engine::SceneObject;
using engine::Value;

constexpr size_t kRecentLogLines = 5000;
constexpr int kFramesAtRest = 3;
// At 60 frames a second this makes 90 frames, spent on top of the patience given to WaitFor.
constexpr double kLongestSettlingSeconds = 1.5;
constexpr const char* kPreviewPath = "Test/Preview";
constexpr const char* kPreviewTemplate =
    R"(<Object name="Preview"><CanvasScaler/><Canvas layer="OverDialogs" order="20000"/></Object>)";

// Rounds, because a frame's length has no exact binary form: 0.25 s gives 15 frames, and less than
// half a frame gives none.
int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds / Harness::kFrame));
}

bool AnyContains(const auto& texts, std::string_view part) {
  return std::ranges::any_of(texts, [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

}  // namespace

// The context is declared first so that it exists before the renderer and is destroyed after it.
struct Harness::Eye {
  engine::OffscreenContext context;
  engine::Renderer renderer;
};

Harness::Harness() : Harness(Options()) {}

Harness::Harness(Options options)
    : _options(std::move(options)), _previousSink(engine::SetLogSink({this, &Harness::Record})) {}

// The game closes while Record still listens, so errors logged during the shutdown count too. Only
// then does the previous sink return.
Harness::~Harness() {
  Quit();
  engine::SetLogSink(_previousSink);
  for (const std::string& error : _errors) ADD_FAILURE() << "logged: " << error;
}

void Harness::MakeDeveloper() {
  _platform.config.developerDevices.push_back(_platform.device.id);
}

void Harness::Launch(double seconds) {
  Start();
  _isBlank = false;
  _application->LoadFirstScene();
  // This frame has no length, so the clock stands still while it runs.
  Step(1, 0);
  Wait(seconds);
}

void Harness::LaunchBlank() {
  Start();
  _isBlank = true;
}

bool Harness::WantsToQuit() const {
  return Running().Runtime().IsQuitRequested();
}

void Harness::Quit() {
  _application.reset();
}

void Harness::PressCloseButton() {
  Running().Runtime().RequestClose();
}

// Quit goes through the ordinary shutdown, which may save or schedule things. Both stores are
// therefore copied before it and put back after it, and the server is unhooked meanwhile so that
// no parting request reaches it.
void Harness::Kill() {
  const platform::Storage::Entries committed = _platform.storage.entries;
  const auto scheduled = _platform.notifications.scheduled;
  auto server = std::exchange(_platform.web.server, nullptr);
  Quit();
  _platform.storage.entries = committed;
  _platform.notifications.scheduled = scheduled;
  _platform.web.server = std::move(server);
}

// Also works on a closed game, where Quit does nothing. After LaunchBlank the seconds are ignored.
void Harness::Relaunch(double seconds) {
  Quit();
  _isBlank ? LaunchBlank() : Launch(seconds);
}

void Harness::LoseFocus() {
  Running().SetFocus(false);
}

void Harness::GainFocus() {
  Running().SetFocus(true);
}

void Harness::Step(int frames, double secondsEach) {
  engine::Runtime& runtime = Running().Runtime();
  for (int frame = 0; frame < frames; ++frame) {
    _platform.clock.Advance(secondsEach);
    // Without focus and with running in the background turned off, the clock goes on but the game
    // gets no frame.
    if (runtime.HasFocus() || _platform.host.runInBackground) runtime.Step(secondsEach);
  }
}

void Harness::Wait(double seconds) {
  Step(FramesIn(seconds));
}

// The condition is tested before the first frame and again after the last: 1 s allows 60 frames
// and 61 tests, and 0 s allows a single test.
void Harness::WaitUntil(engine::FunctionView<bool()> condition, double seconds) {
  for (int framesLeft = FramesIn(seconds); !condition(); Step()) {
    if (framesLeft-- <= 0) throw std::runtime_error(fmt::format("waited {} s in vain", seconds));
  }
}

Ref<SceneObject> Harness::WaitFor(std::string_view name, double seconds) {
  // Running out of time is not reported here; Get below throws if the object is still not visible.
  for (int framesLeft = FramesIn(seconds); framesLeft > 0 && !IsVisible(name); --framesLeft) Step();
  // Something that pulses for ever is as much at rest as it will get.
  const Ref<SceneObject> object = Get(name);
  // Counts frames in a row that leave the rectangle unchanged, and any change starts the count
  // again. An object that moves for 10 more frames is returned after 13. The object is tested
  // after each frame because the frame may destroy it.
  for (int framesLeft = FramesIn(kLongestSettlingSeconds), still = 0; framesLeft > 0 && still < kFramesAtRest && object;
       --framesLeft) {
    const engine::Rect before = object->WorldRect();
    Step();
    still = object && object->WorldRect() == before ? still + 1 : 0;
  }
  return object;
}

// Only the clock jumps; no frame runs here. A running game that has focus loses it before the jump
// and regains it after, while one already out of focus stays so.
void Harness::PassTime(double seconds) {
  if (seconds < 0) throw std::invalid_argument("time does not run backwards; set the date instead");
  const bool hadFocus = IsRunning() && Running().Runtime().HasFocus();
  if (hadFocus) LoseFocus();
  _platform.clock.Advance(seconds);
  if (hadFocus) GainFocus();
}

void Harness::Tap(const Place& place) {
  Press(place);
  Release();
}

void Harness::DoubleTap(const Place& place) {
  // Looked up once, since the first tap may move or hide the object.
  const engine::Vec2 position = place.Position();
  Tap(position);
  Tap(position);
}

void Harness::Drag(const Place& from, const Place& to, double seconds) {
  // Resolved before the press, which may already change what is on the screen.
  const engine::Vec2 end = to.Position();
  Press(from);
  MoveTo(end, seconds);
  // The pointer rests for one frame, so that the last frame before the release holds no movement.
  Step();
  Release();
}

void Harness::Press(const Place& place) {
  Input::MovePointer(place.Position());
  Input::PressPointer();
  Step(2);
}

void Harness::MoveTo(const Place& place, double seconds) {
  const engine::Vec2 start = Input::PointerWorldPosition();
  const engine::Vec2 end = place.Position();
  // With 0 seconds the pointer still gets one frame, and jumps there in it. The default drag takes
  // 15 frames, each a fifteenth of the way, reckoned from the start so that rounding does not add
  // up.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Input::MovePointer(start + (end - start) * (static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
}

// The second frame is for widgets that note a click and act on it in their next update.
void Harness::Release() {
  Input::ReleasePointer();
  Step(2);
}

// Press and release fall in separate frames, so the game sees the key held for one.
void Harness::PressKey(engine::Key key) {
  Input::PressKey(key);
  Step();
  Input::ReleaseKey(key);
  Step();
}

void Harness::Type(std::string_view text) {
  Input::TypeText(text);
  Step();
}

std::string Harness::TextOf(std::string_view name) const {
  std::string joined;
  for (const std::string& text : VisibleTexts(*Get(name))) joined += (joined.empty() ? "" : " ") + text;
  return joined;
}

bool Harness::ShowsText(std::string_view part) const {
  return AnyContains(VisibleTexts(), part);
}

// The earlier preview goes first, even when the new path turns out to be wrong. The game must be
// running, as the last step needs it.
Ref<SceneObject> Harness::Preview(std::string_view path) {
  ClosePreview();
  const Ref<SceneObject> original = engine::Assets::Load<SceneObject>(path);
  if (!original) throw std::runtime_error(fmt::format("there is no template at {}", path));
  engine::Assets::AddFile(std::string(kPreviewPath) + ".xml", kPreviewTemplate);
  _preview = engine::Assets::Instantiate(kPreviewPath);
  const Ref<SceneObject> instance = engine::Instantiate(original, _preview);
  Step();
  return instance;
}

void Harness::ClosePreview() {
  engine::DestroyImmediate(_preview);
}

void Harness::Screenshot(const std::string& pngFile, float scale) {
  // Written as a negation so that a scale that is not a number is refused as well.
  if (!IsRunning() || !(scale > 0))
    throw std::invalid_argument("a screenshot needs a running game and a scale above 0");
  // Made on first use, so tests that never draw need no context, and kept across relaunches.
  if (!_eye) _eye = std::make_unique<Eye>();
  _eye->renderer.Screenshot(scale).SavePng(pngFile);
}

int Harness::DrawCalls() {
  if (!IsRunning()) throw std::logic_error("the game is not running");
  if (!_eye) _eye = std::make_unique<Eye>();
  _eye->renderer.Draw(_options.screenWidth / 2, 1024);
  return _eye->renderer.Stats().drawCalls;
}

// A missing key and an empty text give the same answer, which lets the patching methods start from
// an empty record in both cases.
std::string Harness::SavedText(std::string_view key) const {
  const auto found = _platform.storage.entries.find(key);
  return found == _platform.storage.entries.end() ? std::string() : found->second;
}

// Goes straight into the entries, so it neither counts as a write nor fails while writes are set
// to fail.
void Harness::SetSaved(const std::string& key, std::string text) {
  if (IsRunning()) throw std::logic_error("the running game would overwrite this; quit first");
  _platform.storage.entries[key] = std::move(text);
}

void Harness::PatchSaved(const std::string& key, std::string_view json) {
  Value document = SavedText(key).empty() ? Value::Record() : Saved(key);
  document.Merge(Value::ParseJson(json));
  SetSaved(key, document.ToJson(true));
}

void Harness::SetSavedFlag(const std::string& name, const std::string& value) {
  Value profile = SavedText("profile").empty() ? Value::Record() : Saved("profile");
  Value& flags = profile.Find("flags") ? *profile.Find("flags") : profile.Set("flags", Value::List());
  // Removes every older entry of that name before appending, so the flag ends up in the list once.
  std::erase_if(flags.Items(), [&](const Value& flag) { return flag.At("_name").AsText() == name; });
  Value& flag = flags.Append(Value::Record());
  flag.Set("_name", name);
  flag.Set("_value", value);
  SetSaved("profile", profile.ToJson(true));
}

bool Harness::Logged(std::string_view part) const {
  return AnyContains(_recentLog, part);
}

platform::Application& Harness::Running() const {
  if (!_application) throw std::logic_error("the game is not running");
  return *_application;
}

// With seed 1 the first launch gets 1 and the second 4294967297, so a repeated test sees the same
// seeds in the same order.
void Harness::Start() {
  if (IsRunning()) throw std::logic_error("the game is running already");
  engine::RuntimeOptions options = engine::OptionsForThisBuild();
  options.screenSize.x = static_cast<float>(_options.screenWidth);
  // A relaunch does not repeat the luck of the run before.
  options.seed = _options.seed + (_launches++ << 32);
  _application = std::make_unique<platform::Application>(_platform.StartProcess(), _platform.audio, options);
}

void Harness::Record(engine::LogLevel level, std::string_view message) {
  if (_recentLog.size() == kRecentLogLines) _recentLog.pop_front();
  _recentLog.emplace_back(message);
  // Relies on the order of the levels: Assertion and those above it are problems. A problem goes
  // either to the callback or to the errors, never to both.
  if (level < engine::LogLevel::Assertion) {
    if (_options.printLog) fmt::print("log: {}\n", message);
  } else if (_options.onProblem) {
    _options.onProblem(std::string(message));
  } else {
    _errors.emplace_back(message);
  }
}

}  // namespace support
