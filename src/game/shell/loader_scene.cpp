/*
 * Brings the game up in two stages. WhenCreated checks the settings assets, makes sure there is a
 * main controller and sets a flag once the startup checks have been called; a later Tick uses up
 * that flag and loads the main scene. Both stages run inside RunOrQuit, so an exception from
 * Require ends the game with its message.
 */
#include "game/shell/loader_scene.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/core/fatal.h"
#include "engine/core/log.h"
#include "game/profile/analytics/app_metrica_analytics.h"
#include "game/shell/main_controller.h"
#include "game/shell/services/android_in_app_update_controller.h"
#include "game/shell/widgets/save_notice.h"

namespace game::shell {
namespace {

// Throws when the asset is missing or faulty. The first fault goes into the exception in place of the log.
template <class T>
void Require(const std::string& path) {
  std::string fault;
  // The sink refers to the local `fault`, so the previous sink must be back in place before this
  // function returns.
  const LogSink previous = SetLogSink(Unowned([&fault](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error && fault.empty()) fault = message;
  }));
  bool exists = false;
  Guarded("loading", [&] { exists = static_cast<bool>(Assets::Load<T>(path)); });
  SetLogSink(previous);
  // A logged error counts even when the asset did load, and it takes precedence over the plainer
  // message below.
  if (!fault.empty()) throw std::runtime_error(fault);
  if (!exists) throw std::runtime_error(path + " is missing");
}

// There is nothing to do on the loader, so a step that fails ends the game.
void RunOrQuit(FunctionView<void()> step) {
  try {
    step();
  } catch (const std::exception& error) {
    QuitWithError(std::string("the game cannot start: ") + error.what());
  }
}

}  // namespace

REGISTER_CLASS(LoaderScene);

void LoaderScene::Describe(Fields<LoaderScene>& fields) {
  fields.Required("_mainController", &LoaderScene::_mainController);
}

void LoaderScene::WhenCreated() {
  RunOrQuit([this] {
    Require<Settings>("Data/GameSettings");
    Require<Settings>("Data/UpdateSettings");
    profile::AppMetricaActivator::Activate();
    if (MainController::Instance() && RestartGame::needRestartGame()) {
      // The old controller has to be gone at once, because the test for an instance below decides
      // whether a new one is created.
      DestroyImmediate(App().Node());
      SaveNotice::TellAgain();
    }
    RestartGame::needRestartGame() = false;
    if (!MainController::Instance()) Instantiate(_mainController)->Init();
    WaitForStartupChecks();
  });
}

void LoaderScene::WaitForStartupChecks() {
  AndroidInAppUpdateController::CheckForUpdate();
  _isReadyToLoadMainScene = true;
}

void LoaderScene::Tick() {
  // The exchange clears the flag before the load, so further ticks do not request the scene again.
  if (!std::exchange(_isReadyToLoadMainScene, false)) return;
  RunOrQuit([] {
    Require<SceneObject>("Scenes/Main");
    App().LoadScene("Main");
  });
}

}  // namespace game::shell
