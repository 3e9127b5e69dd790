/*
 * Brings the main scene up in steps behind a closed curtain, then passes focus, dialog and canvas
 * changes to its screens. `Init` registers the scene with the application controller and defers
 * the rest: the castle and screens are built after 5 frames, and the start-up checks run after 10.
 * A short delay later `_wasInitialize` is set, and until then focus, quit and dialog events are
 * not passed on. After a canvas change the sizes are measured again before the screens are told.
 */
#include "game/shell/main_scene.h"

#include "engine/animation/tween.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/board/generators/game_screen.h"
#include "game/castle/locations/locations_controller.h"
#include "game/events/events_screen.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/analytics/tenjin_analytics.h"
#include "game/shell/main_controller.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/screens/screens_controller.h"
#include "game/shell/services/cloud_save_controller.h"
#include "game/shell/widgets/info_label.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/custom_canvas_scaler.h"
#include "game/ui/effects/fade.h"
#include "game/ui/effects/radial_fade.h"

namespace game::shell {
namespace {

// Must stay below the number of frames before the checks, which use the locations that
// `BuildScreens` initialises.
constexpr int kFramesBeforeScreens = 5;
constexpr int kFramesBeforeChecks = 10;
constexpr float kStartUpIgnoreTime = 1;
constexpr float kCurtainTime = 1;
constexpr float kCurtainDelay = 0.3f;
// Shorter than the curtain's delay of 0.3, so the scene counts as initialised before the curtain
// starts to open.
constexpr float kInitializeDelay = 0.2f;
constexpr float kInitializedIgnoreTime = 0.1f;

}  // namespace

REGISTER_CLASS(MainScene);

void MainScene::Describe(Fields<MainScene>& fields) {
  fields.Required("MainCamera", &MainScene::MainCamera);
  fields.Required("LocationCamera", &MainScene::LocationCamera);
  fields.Required("LocationsController", &MainScene::LocationsController);
  fields.Required("ScreensController", &MainScene::ScreensController);
  fields.Required("MainScreen", &MainScene::MainScreen);
  fields.Required("GameScreen", &MainScene::GameScreen);
  fields.Required("EventsScreen", &MainScene::EventsScreen);
  fields.Required("DialogLayer", &MainScene::DialogLayer);
  fields.Required("DialogFade", &MainScene::DialogFade);
  fields.Required("GlobalWhiteFade", &MainScene::GlobalWhiteFade);
  fields.Required("GlobalRadialFade", &MainScene::GlobalRadialFade);
  fields.Required("FpsCounter", &MainScene::FpsCounter);
  fields.Required("EditorBanner", &MainScene::EditorBanner);
  fields.Required("Info", &MainScene::Info);
  fields.Required("Canvas", &MainScene::Canvas);
  fields.Required("_customCanvasScaler", &MainScene::_customCanvasScaler);
  fields.Required("_leftDummy", &MainScene::_leftDummy);
  fields.Required("_upDummy", &MainScene::_upDummy);
  fields.Required("_rightDummy", &MainScene::_rightDummy);
  fields.Required("_bottomDummy", &MainScene::_bottomDummy);
}

void MainScene::Init() {
  // Registered first, so that code reached from the steps below finds this scene through
  // `App().MainScene()`.
  App().SetMainScene(this);
  FpsCounter->SetActive(false);
  Info->Node().SetActive(false);
  EditorBanner->SetActive(false);
  DialogFade->Init();
  GlobalWhiteFade->Init();
  // A time of 0 closes the curtain at once, so the player does not see the castle and screens
  // being built.
  GlobalRadialFade->EnableFade(1, 0, 0, {});
  Dialogs().OnShowDialog.Add({this, &MainScene::OnShowDialog});
  Dialogs().OnHideAllDialogs.Add({this, &MainScene::OnHideAllDialogs});
  App().AdvertisingManager().OnChangeVisibleBanner.Add({this, &MainScene::OnChangeVisibleBanner});
  // The controller counts the frames, but the actions are bound to this scene.
  App().StartDeferredAction(kFramesBeforeScreens, {this, &MainScene::BuildScreens});
  App().StartDeferredAction(kFramesBeforeChecks, {this, &MainScene::RunStartUpChecks});
}

void MainScene::MeasureCanvas() {
  _sizeScene = Node().Size();
  _sizeCanvas = Canvas->Size();
}

void MainScene::BuildScreens() {
  MeasureCanvas();
  // The scale that `GetScaleSceneShift` measures from: a start of 1 and a present scale of 0.9
  // give 0.1.
  _initSceneScale = Node().LocalScale();
  LocationsController->Init();
  // Each screen is initialised before it gets its size, and the screens controller comes last,
  // when all its screens are ready.
  for (const Ref<ApplicationScreen>& screen : ScreensController->Screens()) {
    screen->Init();
    screen->UpdateSize(_sizeCanvas);
  }
  ScreensController->Init();
}

// The order sets the priority. When the cut scene opens, the terms dialog and others that use the
// queue wait behind it, so moving a line changes what the player sees first.
void MainScene::RunStartUpChecks() {
  SetIgnoreTime(kStartUpIgnoreTime);
  TryShowCutScene(0);
  TryShowTermsConsent(0);
  LocationsController->TryGiveRewardsForBuild(0);
  LocationsController->CheckNeedTransitionToNewLocation();
  LocationsController->CheckLocationComplete(0);
  LocationsController->CheckComingSoon();
  LocationsController->TryShowDialogsAfterTransitionToNewLocation(0);
  // The new version dialog is tried only when the curtain has opened, about 1.3 seconds from here.
  // The update and offer dialogs, tried after 0.2, come before it.
  GlobalRadialFade->DisableFade(kCurtainTime, kCurtainDelay, {this, [this] { TryOpenNewVersionDialog(0); }});
  OnInitialize(kInitializeDelay);
}

void MainScene::OnInitialize(float delay) {
  Tween::DelayedCall(Node(), delay, {this, [this] {
                                       // Set before the dialogs below are tried, because
                                       // `OnShowDialog` drops what it hears while this is false
                                       // and the screens would miss them.
                                       _wasInitialize = true;
                                       profile::TenjinAnalytics::CheckInstance();
                                       App().CloudSaveController().OnGameLoaded();
                                       TryOpenUpdateDialog(0);
                                       TryOpenBalloonAdventure();
                                       TryOpenOfferInStoreDialog(0);
                                       SetIgnoreTime(kInitializedIgnoreTime);
                                     }});
}

bool MainScene::IsMainScreenCurrent() const {
  return ScreensController->CurrentScreen() == ScreensController::kCastleScreen;
}

// Moves the object along one axis only, by half its size past the edge marker. For `kRight`, a
// marker at x = 5 and a half width of 1 give x = 6, with y unchanged. A direction that is none of
// the four keeps the present position. The object must have a parent, since the result is in the
// parent's space.
Vec2 MainScene::GetLocalPositionOffScreenByDirection(const SceneObject& obj, Vec2 direction) const {
  const Vec2 half = obj.Size() * obj.WorldScale() * obj.LocalScale() / 2;
  Vec2 position = obj.WorldPosition();
  if (Approximately(direction, kLeft)) position.x = _leftDummy->WorldPosition().x - half.x;
  if (Approximately(direction, kUp)) position.y = _upDummy->WorldPosition().y + half.y;
  if (Approximately(direction, kRight)) position.x = _rightDummy->WorldPosition().x + half.x;
  if (Approximately(direction, kDown)) position.y = _bottomDummy->WorldPosition().y - half.y;
  return obj.Parent()->ToLocal(position);
}

void MainScene::OnGameFocus(bool hasFocus) {
  // A focus change during start-up does not reach the game screen, which may not have been built
  // yet.
  if (_wasInitialize && GameScreen) GameScreen->OnGameFocus(hasFocus);
}

void MainScene::OnGameQuit() {
  if (_wasInitialize && GameScreen) GameScreen->OnGameQuit();
}

// Dialogs opened by the start-up checks fall before the flag is set, so the screens do not hear of
// them.
void MainScene::OnShowDialog(ui::TypeDialog type) {
  if (!_wasInitialize) return;
  MainScreen->OnShowDialog(type);
  EventsScreen->OnShowDialog(type);
}

void MainScene::OnHideAllDialogs(ui::TypeDialog type) {
  if (!_wasInitialize) return;
  MainScreen->OnHideAllDialogs(type);
  EventsScreen->OnHideAllDialogs(type);
}

// No banner is ever shown, so the canvas only ever returns to its full size.
void MainScene::OnChangeVisibleBanner() {
  if (App().AdvertisingManager().IsBannerShownNow()) return;
  LogInfo("ShiftCanvasBottom deltaHeight {}", 0);
  _customCanvasScaler->ShiftBottom(0, 0);
  // Waits a frame after the scaler's change, so the children are not measured within the same
  // call.
  App().DeferExecution(1, {this, &MainScene::RefreshChildren});
}

// The sizes come first, because screens that ask for `SizeCanvas()` must get the new one. The
// container is resized before the current screen is put back in its place.
void MainScene::RefreshChildren() {
  MeasureCanvas();
  for (const Ref<ApplicationScreen>& screen : ScreensController->Screens()) screen->OnChangeCanvasSize();
  ScreensController->UpdateContainerSize();
  ScreensController->ForceUpdatePositionCurrentScreen();
  LocationsController->UpdateSafePositionBuilders();
  Dialogs().OnChangeCanvasSize();
}

}  // namespace game::shell
