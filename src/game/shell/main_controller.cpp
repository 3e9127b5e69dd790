/*
 * Builds the game's services, publishes the controller through per-run storage and then passes
 * frames, focus changes and the quit on to those services. `Init` must run first: it sets the
 * instance, builds the services in order, prepares the profile and only then subscribes to runtime
 * events. The activities have their own instances, so they are reached through their classes and
 * skipped when absent. A restart sets a flag kept outside the controller and loads the loader
 * scene, while the old controller saves as it is destroyed.
 */
#include "game/shell/main_controller.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "game/devtools/game_play_test_controller.h"
#include "game/events/activities_controller.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/offers/offers_controller.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/analytics/app_metrica_analytics.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/analytics/firebase_analytics.h"
#include "game/profile/save_status.h"
#include "game/profile/sign_in/authorization_manager.h"
#include "game/profile/user.h"
#include "game/shell/audio/music_manager.h"
#include "game/shell/loader_scene.h"
#include "game/shell/main_scene.h"
#include "game/shell/remote_controller.h"
#include "game/shell/services/cloud_save_controller.h"
#include "game/shell/services/local_notifications_controller.h"
#include "game/shell/settings/game_settings.h"
#include "game/shell/settings/markers_manager.h"
#include "game/shell/settings/update_settings.h"
#include "game/shell/text/text_manager.h"
#include "game/shell/widgets/device_id.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/side_events/journey/board_activities_controller.h"
#include "game/store/purchases_manager.h"
#include "game/tournaments/tournaments_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/radial_fade.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/host.h"
#include "platform/services.h"

namespace game {

shell::MainController& App() {
  return *shell::MainController::Instance();
}

}  // namespace game

namespace game::shell {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kFirstUserLevel = 100;
constexpr float kRestartCurtainTime = 0.4f;

// Kept per run and not in the controller, because a restart replaces the controller while the
// loader still has to find the flag.
struct AcrossRestarts {
  Ref<MainController> instance;
  bool needRestartGame = false;
};

// Turns a call that comes too early into an exception naming the service. A service's constructor
// that asks for one built later ends here instead of reading a null pointer.
template <class T>
T& Built(const std::unique_ptr<T>& service) {
  if (!service) throw std::logic_error(ReadableTypeName(typeid(T).name()) + " is not built yet");
  return *service;
}

// An activity's controller is absent during a restart, if it was never made before.
template <class... Controllers, class Step>
void ForEachActivity(Step step) {
  // The fold below runs from left to right, so the order of the type list is the order of the
  // calls.
  const auto run = [&](auto controller) {
    if (controller) step(*controller);
  };
  (run(Controllers::Instance()), ...);
}

// Tournaments are stepped separately because callers place them at another point, or leave them
// out, as the quit does.
template <class Step>
void ForEachActivityButTournaments(Step step) {
  ForEachActivity<events::MergeActivitiesController, side_events::ArmorActivitiesController,
                  side_events::BoardActivitiesController, events::BattlePassActivitiesController>(step);
}

// With 3 the action runs on the third resume, one per frame. Both parameters are taken by value,
// so the coroutine keeps its own copies after the caller has returned.
Routine RunAfterFrames(int countFrame, Action action) {
  for (int frame = 0; frame < countFrame; ++frame) co_await Wait::NextFrame();
  action();
}

}  // namespace

// Gives a reference, so callers set and clear the flag by assigning to the call.
bool& RestartGame::needRestartGame() {
  return PerRun<AcrossRestarts>().needRestartGame;
}

// In the order of building, so that each is deleted before those it may use.
struct MainController::Services {
  std::unique_ptr<ui::DialogsController> dialogs;
  Ref<events::OffersController> offers;
  std::unique_ptr<profile::DevToDevAnalytics> devToDev;
  std::unique_ptr<profile::FirebaseAnalytics> firebase;
  // Answers for `AuthorizationManager()` until `authorization` is built further down. It is not
  // deleted at the switch, so a reference taken early stays valid as long as the services do.
  std::unique_ptr<profile::AuthorizationManager> firstAuthorization;
  std::unique_ptr<profile::User> user;
  std::unique_ptr<profile::AdvertisingManager> advertising;
  std::unique_ptr<store::PurchasesManager> purchases;
  std::unique_ptr<tutorial::TutorialController> tutorial;
  std::unique_ptr<shell::RemoteController> remote;
  std::unique_ptr<profile::AuthorizationManager> authorization;
  std::unique_ptr<events::ActivitiesController> activities;
  std::unique_ptr<shell::LocalNotificationsController> notifications;
  std::unique_ptr<shell::CloudSaveController> cloudSave;
};

REGISTER_CLASS(MainController);

void MainController::Describe(Fields<MainController>& fields) {
  fields.Required("MusicManager", &MainController::_musicManager);
}

// The constructor and destructor are defined here, below `Services`, because a unique_ptr needs
// the complete type to delete it. The struct starts empty and is filled by `Init`.
MainController::MainController() : _services(std::make_unique<Services>()) {}
MainController::~MainController() = default;

Ref<MainController> MainController::Instance() {
  return PerRun<AcrossRestarts>().instance;
}

TextManager& MainController::TextManager() const {
  // The text manager is not one of the services, so it can be had before `BuildServices`.
  return TextManager::Instance();
}
ui::DialogsController& MainController::DialogsController() const {
  return Built(_services->dialogs);
}
events::OffersController& MainController::OffersController() const {
  return *_services->offers;
}
profile::DevToDevAnalytics& MainController::DevToDevAnalytics() const {
  return Built(_services->devToDev);
}
profile::FirebaseAnalytics& MainController::FirebaseAnalytics() const {
  return Built(_services->firebase);
}
profile::User& MainController::User() const {
  return Built(_services->user);
}
profile::AdvertisingManager& MainController::AdvertisingManager() const {
  return Built(_services->advertising);
}
store::PurchasesManager& MainController::PurchasesManager() const {
  return Built(_services->purchases);
}
tutorial::TutorialController& MainController::TutorialController() const {
  return Built(_services->tutorial);
}
RemoteController& MainController::RemoteController() const {
  return Built(_services->remote);
}
events::ActivitiesController& MainController::ActivitiesController() const {
  return Built(_services->activities);
}
CloudSaveController& MainController::CloudSaveController() const {
  return Built(_services->cloudSave);
}
MusicManager& MainController::MusicManager() const {
  return *_musicManager;
}

LocalNotificationsController& MainController::LocalNotificationsController() const {
  return Built(_services->notifications);
}

profile::AuthorizationManager& MainController::AuthorizationManager() const {
  // The later manager wins once it exists. Before that the first one answers, and with neither
  // built this throws.
  return Built(_services->authorization ? _services->authorization : _services->firstAuthorization);
}

void MainController::Init() {
  Node().SetName("MainController");
  // Published before the services are built, so that their constructors can already reach the
  // earlier ones through `App()`.
  PerRun<AcrossRestarts>().instance = this;
  BuildServices();
  _musicManager->Init();
  platform::Get().host.SetRunInBackground(GameSettings::Instance().RunInBackground);
  platform::Get().host.SetTargetFrameRate(kTargetFrameRate);
  PrepareProfile();
  // Half the height, so 1920 gives 960. It is taken once and does not follow a later change of the
  // screen.
  _cameraSize = Screen::Height() / 2;
  // Without this the node, and the services with it, would go when the loader moves on to the main
  // scene.
  Scene::Current().KeepAcrossLoads(Node());
  // Subscribed only now because the handlers use services that throw until they are built.
  Runtime::Current().OnFocusChanged.Add({this, &MainController::OnApplicationFocus});
  Runtime::Current().OnCloseAsked.Add({this, &MainController::OnCloseAsked});
  profile::AppMetricaAnalytics::StartSession(true);
  MarkersManager::Instance().Init();
}

// Each service is stored as soon as it is made, so those below it can use it. When moving a line,
// check what its constructor and `Init` ask for, and keep the fields of `Services` in the same
// order.
void MainController::BuildServices() {
  Services& services = *_services;
  services.dialogs = std::make_unique<ui::DialogsController>();
  services.offers = events::OffersController::Load();
  services.devToDev = std::make_unique<profile::DevToDevAnalytics>();
  services.firebase = std::make_unique<profile::FirebaseAnalytics>();
  services.firstAuthorization = std::make_unique<profile::AuthorizationManager>();
  services.user = profile::User::Load();
  services.user->Init();
  // Counted before `PrepareProfile`, whose test for a first launch is `<= 1` and so includes the
  // launch under way.
  services.user->IncrementCountGameLaunches();
  services.advertising = std::make_unique<profile::AdvertisingManager>();
  services.purchases = std::make_unique<store::PurchasesManager>();
  services.tutorial = std::make_unique<tutorial::TutorialController>();
  services.remote = std::make_unique<shell::RemoteController>(platform::Get().config.developerDevices);
  services.authorization = std::make_unique<profile::AuthorizationManager>();
  services.activities = std::make_unique<events::ActivitiesController>();
  services.notifications = std::make_unique<shell::LocalNotificationsController>();
  // The activities start when every service except cloud save is in place. A `Start` that asks for
  // `CloudSaveController()` would throw.
  ForEachActivity<tournaments::TournamentsController, events::MergeActivitiesController,
                  events::BattlePassActivitiesController, side_events::ArmorActivitiesController,
                  side_events::BoardActivitiesController>([](auto& activity) { activity.Start(); });
  services.cloudSave = std::make_unique<shell::CloudSaveController>();
}

void MainController::PrepareProfile() {
  profile::User& user = User();
  // A version that is not a number leaves the user's stored version as it is.
  if (const std::optional<int> version = ParseInt(platform::kApplicationVersion)) user.SetNewVersionGame(*version);
  // The gift for updating is not for those who have just installed the game.
  if (user.countGameLaunches <= 1) user.SetFlag(UpdateSettings::Instance().GetFlagName(), "true");
  // -1 means not chosen yet, and other values are kept. Level 101 gives 1, while level 100 still
  // goes to the random draw.
  if (user.needShowBanner == -1) user.SetNeedShowBanner(user.userLevel > kFirstUserLevel ? 1 : Random::Range(0, 2));
}

// The services, the screen checks and the Escape key are handled on every frame. The user and the
// activities stand still while the game has no focus.
void MainController::Tick() {
  AdvertisingManager().OnUpdate();
  PurchasesManager().OnUpdate();
  CloudSaveController().OnUpdate();
  ActivitiesController().OnUpdate();
  AuthorizationManager().OnUpdate();
  CheckSafeArea();
  CheckTopNotch();
  if (Input::WasKeyReleased(Key::Escape)) DialogsController().OpenExitDialog();
  if (!_hasFocus) return;

  User().OnUpdate();
  const auto update = [](auto& activity) { activity.OnUpdate(); };
  ForEachActivity<tournaments::TournamentsController>(update);
  ForEachActivityButTournaments(update);
}

// The first call only replaces the starting -1 with the full height and tells nobody. On a screen
// of 1920 with the safe area's top at 1840 and no banner, the second call then finds 1840 and
// raises the event. A visible banner makes the whole height count.
void MainController::CheckSafeArea() {
  if (_heightSafeArea < 0) {
    _heightSafeArea = Screen::Height();
    return;
  }
  const float height = AdvertisingManager().IsBannerShownNow() ? Screen::Height() : Screen::SafeAreaTop();
  // The exchange stores the new height and gives back the old one, so listeners that read
  // `HeightSafeArea()` already get the new value.
  if (std::exchange(_heightSafeArea, height) == height) return;
  OnChangeSafeArea.Raise(false);
  LogInfo("[OnChangeSafeArea] safeArea.height = {} scree.height = {}", height, Screen::Height());
}

// The strip above the safe area: 1920 - 1840 = 80. The field starts at -1, so even a screen
// without a notch, with 0, raises the event on the first frame.
void MainController::CheckTopNotch() {
  const float height = Screen::Height() - Screen::SafeAreaTop();
  if (std::exchange(_heightTopNotchScreen, height) == height) return;
  OnChangeTopNotchScreen.Raise(false);
  LogInfo("[OnChangeTopNotchScreen] HeightTopNotchScreen = {}", height);
}

// The flag changes first, so that whatever is told below reads the new state from `HasFocus()`.
// The event comes last, when the services, the main scene and the activities have already reacted.
void MainController::OnApplicationFocus(bool hasFocus) {
  _hasFocus = hasFocus;
  LogInfo("[MainController] hasFocus = {}", hasFocus);
  User().OnGameFocus(hasFocus);
  LocalNotificationsController().OnGameFocus(hasFocus);
  AdvertisingManager().OnGameFocus(hasFocus);
  if (_mainScene) _mainScene->OnGameFocus(hasFocus);
  // Saves only on losing focus, after the user and the main scene have been told, so that what
  // they changed in response can be part of the save.
  if (!hasFocus) CloudSaveController().Save(false);
  const auto tell = [hasFocus](auto& activity) { activity.OnApplicationFocus(hasFocus); };
  ForEachActivity<tournaments::TournamentsController>(tell);
  profile::AppMetricaAnalytics::StartSession(hasFocus);
  ForEachActivityButTournaments(tell);
  _OnApplicationFocus.Raise(hasFocus);
}

// Quitting while the game cannot save loses what it could not write, so the close button then opens the exit dialog,
// which says so; closing again, or its Exit, quits. While writes get through, closing quits at once.
void MainController::OnCloseAsked() {
  // Without a main scene the game also quits at once. An open exit dialog is what lets the second
  // close request through.
  if (profile::SaveStatus::IsSaving() || !_mainScene || DialogsController().IsHaveDialog(ui::TypeDialog::Exit)) {
    return Runtime::Current().RequestQuit();
  }
  DialogsController().OpenExitDialog();
}

void MainController::WhenDestroyed() {
  if (Instance() != this) return;  // Never initialised, so there is nothing to save.
  // The user and the main scene go before the cloud save, so that their last changes are made by
  // then. `_OnDestroy` comes after all of them, while the services still exist.
  User().OnGameQuit();
  if (_mainScene) _mainScene->OnGameQuit();
  CloudSaveController().Save(false);
  if (_services->offers) _services->offers->OnGameQuit();
  ForEachActivityButTournaments([](auto& activity) { activity.OnGameQuit(); });
  _OnDestroy.Raise();
}

// A smooth restart needs a loaded main scene, because its radial fade closes first and loads the
// loader from its callback after 0.4 seconds. Otherwise the load is asked for within this call.
void MainController::RestartGame(bool smoothly) {
  // A name before `::` is looked up among types and namespaces only, so this finds the struct and
  // not the method of the same name. The flag is set before the load because the loader reads it.
  RestartGame::needRestartGame() = true;
  const Action load{this, [this] { LoadScene(std::string(LoaderScene::kName)); }};
  smoothly ? _mainScene->GlobalRadialFade->EnableFade(1, kRestartCurtainTime, 0, load) : load();
}

void MainController::LoadScene(std::string nameScene) {
  // The dialogs controller outlives the scene, so it is refreshed before each load made here.
  DialogsController().Refresh();
  Scene::Current().Load(std::move(nameScene));
}

void MainController::DeferExecution(int countFrame, Action action) {
  // The cast to void gives both branches the same type. A count of 1 runs the action on the next
  // frame; 0 or less runs it before this call returns.
  countFrame > 0 ? void(StartRoutine(this, RunAfterFrames(countFrame, std::move(action)))) : action();
}

// An ad is added to the total of its type and to the overall total, so the type totals must not be
// added to the overall one. An unknown type counts only in the overall total.
void MainController::OnUserAdRevenue(float revenueUDS, const std::string& placement,
                                     const std::string& typeAdvertising) {
  // Adds first and reads the flag back, so the property carries the running total: 0.10 in the
  // flag and a revenue of 0.02 report 0.12.
  const auto addUp = [&](const std::string& flag, const std::string& property) {
    User().AddDeltaToFlag(flag, revenueUDS);
    DevToDevAnalytics().SetCustomProperty(property, User().GetFlagFloat(flag));
  };
  // The banner's flag and property differ in word order, unlike the other pairs. Renaming the flag
  // would leave behind the total gathered under the old name.
  if (typeAdvertising == "banner") addUp("ad_banner_revenue", "ad_revenue_banner");
  if (typeAdvertising == "rewarded") addUp("ad_revenue_rewarded", "ad_revenue_rewarded");
  if (typeAdvertising == "interstitial") addUp("ad_revenue_interstitial", "ad_revenue_interstitial");
  addUp("ad_revenue", "ad_revenue");
  // From here on the reports carry the revenue of this one ad, not a total.
  DevToDevAnalytics().CustomEventRevenue("ad_revenue_usd", revenueUDS, placement);
  DevToDevAnalytics().CustomEvent("ad_was_shown", "placement", placement);
  DevToDevAnalytics().ReportAdRevenue(revenueUDS, placement);
  profile::AppMetricaAnalytics::ReportAdRevenue(revenueUDS);
  FirebaseAnalytics().AdRevenue("CleverAds", "-", placement, typeAdvertising, revenueUDS, "USD");
}

bool MainController::IsCheatMode() const {
  return RemoteController().CheckIsCheater(DeviceID::Id());
}

void MainController::StatStopGamePlayTest() {
  // The field is emptied before the node is destroyed, so the next call starts a new bot: calls
  // alternate between start and stop.
  if (_gamePlayTestController) return Destroy(std::exchange(_gamePlayTestController, nullptr)->Node());
  _gamePlayTestController = Assets::Instantiate<devtools::GamePlayTestController>("GamePlayTestController");
}

void MainController::ForceStopGamePlayTest() {
  if (!_gamePlayTestController) return;
  // Unlike the toggle, this lets the bot end its own test and gives it a reason to report. The
  // field is already empty by then, so a later toggle starts a new one.
  std::exchange(_gamePlayTestController, nullptr)->StopTesting("Принудительная остановка проверки игрового поля.");
}

}  // namespace game::shell
