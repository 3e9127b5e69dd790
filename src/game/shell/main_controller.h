#pragma once

#include "game/prelude.h"

namespace game::devtools {
class GamePlayTestController;
}
namespace game::events {
class ActivitiesController;
class OffersController;
}  // namespace game::events
namespace game::profile {
class AdvertisingManager;
class AuthorizationManager;
class DevToDevAnalytics;
class FirebaseAnalytics;
class User;
}  // namespace game::profile
namespace game::store {
class PurchasesManager;
}
namespace game::tutorial {
class TutorialController;
}
namespace game::ui {
class DialogsController;
}

namespace game::shell {

class CloudSaveController;
class LocalNotificationsController;
class MainScene;
class MusicManager;
class RemoteController;
class TextManager;

// Set from the request for a restart until the loader has dealt with it.
struct RestartGame {
  static bool& needRestartGame();
};

// The root of the running game. It builds the services in a fixed order, owns them, drives their updates, and hands on
// focus changes and the quit. It outlives scene loads; a restart replaces it, and with it every service.
class MainController : public Component {
 public:
  static void Describe(Fields<MainController>& fields);

  MainController();
  ~MainController() override;

  // The newest controller; false before the first `Init`. `App()` is the short way to it.
  static Ref<MainController> Instance();
  void Init();

  // The argument is `smoothly`.
  Event<bool> OnChangeSafeArea;
  Event<bool> OnChangeTopNotchScreen;
  Event<bool> _OnApplicationFocus;
  // The game quits or restarts; everything has been saved.
  Event<> _OnDestroy;

  // Asking for a service before `Init` has built it throws.
  shell::TextManager& TextManager() const;
  ui::DialogsController& DialogsController() const;
  events::OffersController& OffersController() const;
  profile::DevToDevAnalytics& DevToDevAnalytics() const;
  profile::FirebaseAnalytics& FirebaseAnalytics() const;
  profile::AuthorizationManager& AuthorizationManager() const;
  profile::User& User() const;
  profile::AdvertisingManager& AdvertisingManager() const;
  store::PurchasesManager& PurchasesManager() const;
  tutorial::TutorialController& TutorialController() const;
  shell::RemoteController& RemoteController() const;
  events::ActivitiesController& ActivitiesController() const;
  shell::LocalNotificationsController& LocalNotificationsController() const;
  shell::CloudSaveController& CloudSaveController() const;
  shell::MusicManager& MusicManager() const;

  // False while no main scene is loaded.
  Ref<shell::MainScene> MainScene() const { return _mainScene; }
  void SetMainScene(Ref<shell::MainScene> scene) { _mainScene = scene; }

  bool HasFocus() const { return _hasFocus; }
  float CameraSize() const { return _cameraSize; }
  // Both are -1 until the first frame has measured them.
  float HeightSafeArea() const { return _heightSafeArea; }
  float HeightTopNotchScreen() const { return _heightTopNotchScreen; }

  void RestartGame(bool smoothly);
  void LoadScene(std::string nameScene);

  // Runs the action that many frames later, or at once for 0. It outlasts a scene load, but not a restart.
  void DeferExecution(int countFrame, Action action);
  void StartDeferredAction(int frameDelay, Action action) { DeferExecution(frameDelay, std::move(action)); }

  void OnUserAdRevenue(float revenueUDS, const std::string& placement, const std::string& typeAdvertising);

  bool IsCheatMode() const;
  Ref<devtools::GamePlayTestController> GamePlayTestController() const { return _gamePlayTestController; }
  // Starts the bot, or stops the one that runs.
  void StatStopGamePlayTest();
  void ForceStopGamePlayTest();
  Ref<SceneObject> DebugConsole;

 private:
  struct Services;

  void Tick() override;
  void WhenDestroyed() override;

  void BuildServices();
  void PrepareProfile();
  void CheckSafeArea();
  void CheckTopNotch();
  void OnApplicationFocus(bool hasFocus);
  void OnCloseAsked();

  std::unique_ptr<Services> _services;
  Ref<shell::MusicManager> _musicManager;
  Ref<shell::MainScene> _mainScene;
  Ref<devtools::GamePlayTestController> _gamePlayTestController;
  float _cameraSize = 0;
  float _heightSafeArea = -1;
  float _heightTopNotchScreen = -1;
  bool _hasFocus = true;
};

}  // namespace game::shell

namespace game {

// The running game's controller. Throws when there is none.
shell::MainController& App();

}  // namespace game
