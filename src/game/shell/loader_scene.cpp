#include "game/shell/loader_scene.h"

#include "engine/core/class_registry.h"
#include "game/profile/analytics/app_metrica_analytics.h"
#include "game/shell/main_controller.h"
#include "game/shell/services/android_in_app_update_controller.h"

namespace game::shell {

REGISTER_CLASS(LoaderScene);

void LoaderScene::Describe(Fields<LoaderScene>& fields) {
  fields.Required("_mainController", &LoaderScene::_mainController);
}

void LoaderScene::WhenCreated() {
  profile::AppMetricaActivator::Activate();
  if (MainController::Instance() && RestartGame::needRestartGame()) DestroyImmediate(App().Node());
  RestartGame::needRestartGame() = false;
  if (!MainController::Instance()) Instantiate(_mainController)->Init();
  WaitForStartupChecks();
}

void LoaderScene::WaitForStartupChecks() {
  AndroidInAppUpdateController::CheckForUpdate();
  _isReadyToLoadMainScene = true;
}

void LoaderScene::Tick() {
  if (_isReadyToLoadMainScene) App().LoadScene("Main");
}

}  // namespace game::shell
