/*
 * Ties the platform services to one run of the engine. The constructor stores them in data that
 * belongs to the run, where the free functions Get and Later find them, and hooks deferred actions
 * and preferences into the frame's phases.
 */
#include "platform/application.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/audio/audio_output.h"
#include "engine/input/input.h"
#include "platform/later.h"
#include "platform/preferences.h"

namespace platform {
namespace {

constexpr float kScreenHeight = 2048;
constexpr float kNarrowestScreen = 1080;
constexpr float kWidestScreen = 1536;

struct Connection {
  std::optional<Services> services;
  engine::Event<> onNextFrame;
};

}  // namespace

Application::Application(const Services& services, engine::AudioOutput& audio, engine::RuntimeOptions options)
    : _services(services), _runtime(std::move(options)) {
  engine::PerRun<Connection>().services.emplace(services);
  engine::SetAudioOutput(audio);
  // Actions passed to Later wait here until the next Input phase, which runs them once.
  _runtime.On(engine::Phase::Input).Add([] { engine::PerRun<Connection>().onNextFrame.RaiseAndClear(); });
  _runtime.On(engine::Phase::Commit).Add({this, [this] { _services.preferences.EndFrame(); }});
}

Application::~Application() {
  // Focus is taken away while the runtime still works; the commit after Shutdown saves what was
  // written during it.
  SetFocus(false);
  _runtime.Shutdown();
  _services.preferences.Commit();
}

void Application::LoadFirstScene(const std::string& name) {
  // Checked first, so that missing assets end in a clear message.
  if (!engine::Assets::Load<engine::SceneObject>("Scenes/" + name)) {
    throw std::runtime_error("the game's assets are missing: no scene " + name);
  }
  engine::Scene::Current().Load(name);
}

void Application::SetFocus(bool hasFocus) {
  _runtime.SetFocus(hasFocus);
  if (hasFocus) return;
  engine::Input::CancelPointer();
  // There may be no further frame.
  _services.preferences.Commit();
}

engine::Vec2 ScreenSizeForWindow(int width, int height) {
  // The height is fixed and the width follows the window: 540x960 gives 1152. A square window
  // would give 2048 and is held to 1536, while 400x960 would give 853 and is raised to 1080.
  const float fitting = kScreenHeight * static_cast<float>(width) / static_cast<float>(height);
  // An even width keeps the centre on a whole unit.
  return {std::clamp(2 * std::round(fitting / 2), kNarrowestScreen, kWidestScreen), kScreenHeight};
}

bool IsConnected() {
  return engine::Runtime::Exists() && engine::PerRun<Connection>().services;
}

const Services& Get() {
  if (!IsConnected()) throw std::logic_error("there are no platform services without an application");
  return *engine::PerRun<Connection>().services;
}

void Later(engine::Action action) {
  engine::PerRun<Connection>().onNextFrame.Add(std::move(action));
}

}  // namespace platform
