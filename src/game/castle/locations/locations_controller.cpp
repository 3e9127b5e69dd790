/*
 * Puts the player's current location on screen and passes requests and build reports on to it. A
 * load asks the profile which location is current, destroys the old copy, instantiates the new one
 * and initialises it with its settings, either at once or while the curtain covers the screen.
 * Questions about the location go through `CheckLocation`, which supplies a neutral answer when
 * there is none. Reports from a build move `_buildObjectNow` and raise the matching event; the
 * last report also runs the one-time callbacks and then the shared steps for gifts, completion and
 * new builders, in that fixed order.
 */
#include "game/castle/locations/locations_controller.h"

#include "engine/core/class_registry.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/locations/location.h"
#include "game/castle/locations/location_object.h"
#include "game/castle/locations/location_settings.h"
#include "game/events/events_screen.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/blur.h"
#include "game/ui/effects/fade.h"
#include "game/ui/effects/radial_fade.h"

namespace game::castle {
namespace {

namespace Log = shell::Log;
using Packs = std::vector<Ref<profile::Rewards>>;

// Width of the picture at scale 1; panning multiplies it by the location's world scale.
constexpr float kPictureWidth = 1536;
// Spent once to close the curtain and once to open it, so a smooth load takes 1 in fades, besides
// its delay.
constexpr float kCurtainTime = 0.5f;
// Lets the interface come back before a gift covers it.
constexpr float kRewardDelay = 1;

bool IsLocationInView() {
  const Ref<shell::MainScene> scene = App().MainScene();
  return scene->MainScreen->IsEnable() || scene->EventsScreen->IsEnable();
}

}  // namespace

REGISTER_CLASS(LocationsController);

void LocationsController::Describe(Fields<LocationsController>& fields) {
  fields.Required("_canvas", &LocationsController::_canvas);
  fields.Required("_dummy", &LocationsController::_dummy);
  fields.Required("_blur", &LocationsController::_blur);
  fields.Required("_fade", &LocationsController::_fade);
}

// Size and effects come first because the load at the end is immediate: it raises the creation
// events before `Init` returns, and their listeners may ask for any of these.
void LocationsController::Init() {
  _size = _canvas->Size();
  _blur->Init();
  _fade->Init();
  LoadCurrentLocation(false);
}

void LocationsController::LoadCurrentLocation(bool smoothly, float delay, Action onComplete) {
  LoadLocation(Player().GetCurrentLocationId(), smoothly, delay, std::move(onComplete));
}

// `_isLoadLocation` stays true from the call until the new location exists, which in a smooth load
// includes the delay and the closing of the curtain. It is cleared before `onComplete`, so the
// callback already sees the load as finished.
void LocationsController::LoadLocation(int locationId, bool smoothly, float delay, Action onComplete) {
  Log::Message("[LocationTransition] Начинаем загрузку локации {}. Smoothly={}, delay={}.", locationId,
               smoothly ? "True" : "False", delay);
  _isLoadLocation = true;
  if (!smoothly) {
    CreateLocation(locationId);
    _isLoadLocation = false;
    Log::Message("[LocationTransition] Локация {} создана без fade. Вызываем callback загрузки.", locationId);
    return onComplete();
  }

  const Ref<ui::RadialFade> curtain = App().MainScene()->GlobalRadialFade;
  // Runs once the screen is covered. `onComplete` is called before the curtain starts to open, so
  // whatever it changes in the scene is in place when the player sees the location again. The id
  // and the callback are captured by value because this outlives the call.
  const auto whenCovered = [this, locationId, onComplete, curtain] {
    Log::Message("[LocationTransition] Fade-in завершён. Создаём локацию {}.", locationId);
    CreateLocation(locationId);
    _isLoadLocation = false;
    Log::Message("[LocationTransition] Локация {} создана. Вызываем callback загрузки.", locationId);
    onComplete();
    Log::Message("[LocationTransition] Запускаем fade-out после загрузки локации {}.", locationId);
    curtain->DisableFade(kCurtainTime);
  };
  curtain->EnableFade(1, kCurtainTime, delay, {this, whenCovered});
}

void LocationsController::CreateLocation(int locationId) {
  Log::Message("[LocationTransition] CreateLocation({}). Текущая локация: {}.", locationId,
               _currentLocation ? std::to_string(CurrentSettings().Id()) : "нет");
  // Raised while `_currentLocation` still refers to the old location, so listeners can still let
  // go of its objects.
  _OnStartCreateLocation.Raise();
  if (_currentLocation) {
    _currentLocation->RemoveBuildFlags();
    // The copy has to be gone at once, not at the end of the frame: the sweep on the next line can
    // free the old location's assets only when nothing uses them any more.
    DestroyImmediate(Ref<SceneObject>(_currentLocation->Node()));
    Assets::UnloadUnused();
  }
  App().TutorialController().OnStartLoadLocation();

  const Ref<LocationSettings> settings = GetLocationSettings(locationId);
  const Ref<Location> prefab = GetLocationPrefab(locationId);
  // Both loaders have already reported what is missing, so there is nothing to add here.
  if (!settings || !prefab) return;
  _currentLocation = InstantiateLocation(locationId, _dummy);
  _currentLocation->Init(settings);
  Log::Message("[LocationTransition] Локация {} инициализирована. PersonsDialogAfterTransition: {}.", locationId,
               settings->PersonsDialogAfterTransition() ? "True" : "False");
  // Comes after `Init`, so listeners find a location that is ready for use. It isn't raised when
  // an asset failed to load.
  _OnEndCreateLocation.Raise();
}

Ref<LocationSettings> LocationsController::GetLocationSettings(int locationId) {
  const std::string path = LocationSettings::PathOf(locationId);
  const Ref<LocationSettings> settings = Assets::Load<LocationSettings>(path);
  if (!settings) {
    Log::Assert(
        "Локация {}: не найден LocationSettings. Создайте ассет настроек по пути Resources/{}.asset. Проверьте имя "
        "файла и номер локации.",
        locationId, path);
  }
  return settings;
}

Ref<Location> LocationsController::GetLocationPrefab(int locationId) {
  const std::string path = LocationSettings::PathOf(locationId);
  // To be copied through `InstantiateLocation`: a location's template is released once it is no longer in use.
  const Ref<Location> prefab = Assets::LoadToCopy<Location>(path);
  if (!prefab) {
    Log::Assert(
        "Локация {}: не найден префаб с компонентом Location. Сохраните префаб по пути Resources/{}.prefab и проверьте "
        "наличие компонента Location на корневом объекте.",
        locationId, path);
  }
  return prefab;
}

// The template is looked up first so that a missing one is reported with its expected path and
// gives null, instead of reaching `Instantiate`.
Ref<Location> LocationsController::InstantiateLocation(int locationId, Ref<SceneObject> parent) {
  if (!GetLocationPrefab(locationId)) return nullptr;
  return Assets::Instantiate<Location>(LocationSettings::PathOf(locationId), parent);
}

// Waits a frame, then loads in one go. Unlike `GetLocationSettings` it reports nothing when the
// asset is missing: the callback receives null and has to check for it.
Routine LocationsController::GetLocationSettingsAsync(int locationId, Callback<Ref<LocationSettings>> onLoaded) {
  co_await Wait::NextFrame();
  onLoaded(Assets::Load<LocationSettings>(LocationSettings::PathOf(locationId)));
}

bool LocationsController::CheckLocation() const {
  if (!_currentLocation) Log::Assert();
  return static_cast<bool>(_currentLocation);
}

// Dereferences the location without a test, so call it only after `CheckLocation` has given true,
// as the `&&` and `?:` expressions below do.
LocationSettings& LocationsController::CurrentSettings() const {
  return *_currentLocation->LocationSettings();
}

void LocationsController::UpdateSafePositionBuilders() {
  if (_currentLocation) _currentLocation->UpdateSafePositionBuilders();
}

void LocationsController::PassCurrentLocation() {
  if (_currentLocation) _currentLocation->PassLocation();
}

void LocationsController::SpeedUpBuild() {
  if (_currentLocation) _currentLocation->SpeedUpBuild();
}

void LocationsController::CloseAllBuilderObjects() {
  if (_currentLocation) _currentLocation->CloseAllBuilderObjects();
}

Packs LocationsController::GetAvailableRewardsForBuild() const {
  return CheckLocation() ? _currentLocation->GetAvailableRewardsForBuild() : Packs{};
}

Packs LocationsController::GetRewards() const {
  return CheckLocation() ? CurrentSettings().GetRewards() : Packs{};
}

Ref<profile::Rewards> LocationsController::GetFinalRewards() const {
  return CheckLocation() ? _currentLocation->GetFinalRewards() : nullptr;
}

// Gives -1 without a location, which can't be mistaken for a pack since ids are indices from 0.
int LocationsController::GetRewardsId(Ref<profile::Rewards> rewards) const {
  return CheckLocation() ? _currentLocation->GetRewardsId(rewards) : -1;
}

// Asks about the location on screen, not the one the profile names. The two differ between
// `IncrementLocation` and the next load.
bool LocationsController::IsRewardsReceived(Ref<profile::Rewards> rewards) const {
  return CheckLocation() && Player().IsLocationRewardsReceived(CurrentSettings().Id(), GetRewardsId(rewards));
}

LocationObjectsSettings LocationsController::GetLocationObjectsSettingsReadyForBuild() const {
  LocationObjectsSettings ready;
  if (!CheckLocation()) return ready;
  for (const Ref<LocationObject>& object : _currentLocation->GetLocationObjectsReadyForBuild()) {
    ready.push_back(object->GetObjectSettings());
  }
  return ready;
}

Ref<LocationObject> LocationsController::GetLocationObject(Ref<LocationObjectSettings> settings) const {
  return CheckLocation() ? _currentLocation->GetLocationObject(settings) : nullptr;
}

int LocationsController::GetCountObjectsInLocation() const {
  return CheckLocation() ? static_cast<int>(CurrentSettings().GetLocationObjectsSettings().size()) : 0;
}

int LocationsController::GetCountBuiltObjectsInLocation() const {
  return CheckLocation() ? static_cast<int>(CurrentSettings().GetBuiltLocationObjectsSettings().size()) : 0;
}

float LocationsController::GetProgressBuiltObjectsInLocation() const {
  return CheckLocation() ? CurrentSettings().GetProgress() : 0;
}

Vec2 LocationsController::GetLocationLocalPosition() const {
  return CheckLocation() ? _currentLocation->Node().LocalPosition() : kZero;
}

void LocationsController::SetLocationLocalPosition(Vec2 position) {
  if (CheckLocation()) _currentLocation->Node().SetLocalPosition(position);
}

bool LocationsController::CheckHaveOpenedBuilderObjects() const {
  return CheckLocation() && _currentLocation->CheckHaveOpenedBuilderObjects();
}

bool LocationsController::CheckHaveBuildingNowObjects() const {
  return CheckLocation() && _currentLocation->CheckHaveBuildingNowObjects();
}

// True without a location, unlike the two checks above: no builder is then still opening, so there
// is nothing to wait for.
bool LocationsController::CheckAllBuilderObjectOpenComplete() const {
  return !CheckLocation() || _currentLocation->CheckAllBuilderObjectOpenComplete();
}

void LocationsController::OnOpenBuilder(Ref<BuilderObject> builder) {
  if (CheckLocation()) _currentLocation->OpenBuilderObject(builder);
}

void LocationsController::OnCloseBuilder(Ref<BuilderObject> builder) {
  if (CheckLocation()) _currentLocation->CloseBuilderObject(builder);
}

void LocationsController::OnRemoveBuilder(Ref<BuilderObject> builder) {
  if (CheckLocation()) _currentLocation->RemoveBuilderObject(builder);
}

void LocationsController::OnEnableScreen() {
  if (_currentLocation && IsLocationInView()) _currentLocation->OnEnableScreen();
}

// The screen that closes may be giving way to the other one that shows the location. Only when
// neither is enabled does the location hear of it.
void LocationsController::OnDisableScreen() {
  if (_currentLocation && !IsLocationInView()) _currentLocation->OnDisableScreen();
}

// Slides the picture between two positions, half the cropped width apart. With both world scales
// at 1 and a canvas 1080 wide, 1536 - 1080 = 456 is cropped: progress 0 puts the location at x =
// -228, 0.5 at -114 and 1 at 0. Progress outside 0 to 1 is clamped. A picture no wider than the
// canvas is left where it is.
void LocationsController::OnChangeViewProgressScreen(float progress) {
  if (!_currentLocation) return;
  const Ref<shell::MainScene> scene = App().MainScene();
  SceneObject& location = _currentLocation->Node();
  const float cropped = location.WorldScale().x * kPictureWidth - scene->SizeCanvas().x * scene->Node().WorldScale().x;
  if (cropped > 0) location.SetWorldPosition({-cropped / 2 * (1 - Clamp01(progress)), 0});
}

// The stars are still in flight here, so `_buildObjectNow` isn't set yet; that waits for the start
// report.
void LocationsController::OnStartFlyStartsForBuild() {
  CastleHud().HideBottomHud(true, 0);
}

void LocationsController::OnStartBuildObject(Ref<BuildObject> building, float ignoreTime) {
  StartBuild(ignoreTime);
  _OnStartBuildObject.Raise(building);
}

void LocationsController::OnStartBuildPersonObject(Ref<PersonObject> person, float ignoreTime) {
  StartBuild(ignoreTime);
  _OnStartBuildPersonObject.Raise(person);
}

// Shared by buildings and persons, and called before their start event, so listeners already see
// `BuildObjectNow()` as true and the builders told to hide. Needs a current location.
void LocationsController::StartBuild(float ignoreTime) {
  _buildObjectNow = true;
  App().MainScene()->SetIgnoreTime(ignoreTime);
  _currentLocation->HideBuilders(0);
}

void LocationsController::OnBuildObjectComplete(Ref<BuildObject> building) {
  _OnEndBuildObject.Raise(building);
}

void LocationsController::OnBuildPersonObjectComplete(Ref<PersonObject> person) {
  _OnEndBuildPersonObject.Raise(person);
}

// The flag is cleared first, so that the listeners, the one-time callbacks and the follow-up steps
// all see the build as over. The version for persons below keeps the same order.
void LocationsController::OnAllActionAfterBuildObjectComplete(Ref<BuildObject> building) {
  _buildObjectNow = false;
  _OnAllActionAfterBuildObjectComplete.Raise(building);
  OnAllActionAfterBuildComplete();
  AllActionAfterBuildLocationObjectComplete();
}

void LocationsController::OnAllActionAfterBuildPersonObjectComplete(Ref<PersonObject> person) {
  _buildObjectNow = false;
  _OnAllActionAfterBuildPersonObjectComplete.Raise(person);
  OnAllActionAfterBuildComplete();
  AllActionAfterBuildLocationObjectComplete();
}

// Duplicates aren't filtered: an action added twice runs twice.
void LocationsController::AddOnAllActionAfterBuildComplete(Action action) {
  _onAllActionAfterBuildComplete.push_back(std::move(action));
}

void LocationsController::OnAllActionAfterBuildComplete() {
  // A callback may add another, which runs in the same pass.
  while (!_onAllActionAfterBuildComplete.empty()) {
    // The list is emptied before its actions run, so an action that adds another appends to a
    // fresh vector and doesn't disturb this iteration. An action that adds itself again without a
    // condition would keep the outer loop going forever.
    for (const Action& action : std::exchange(_onAllActionAfterBuildComplete, {})) action();
  }
}

// The order matters. Packs for builds go first because they are saved under the profile's current
// location id, which `CheckLocationComplete` may advance. If it does, `CheckComingSoon` finds that
// the location on screen is no longer the player's and does nothing.
void LocationsController::AllActionAfterBuildLocationObjectComplete() {
  CastleHud().ShowLeftAndRightHud(true, 0);
  CastleHud().ShowBottomHud(true, 0);
  TryGiveRewardsForBuild(kRewardDelay);
  CheckLocationComplete(kRewardDelay);
  CheckComingSoon();
  App().TutorialController().OnAllActionAfterBuildLocationObjectComplete();
  // Builders aren't created while a dialog is open, such as a reward that has just been given.
  if (_currentLocation && !Dialogs().IsAnyDialogOpen()) _currentLocation->CreateBuilderForAvailableLocationObjects(0);
}

}  // namespace game::castle

namespace game {

// Goes through the main scene on each call, so the scene has to exist already.
castle::LocationsController& Locations() {
  return *App().MainScene()->LocationsController;
}

}  // namespace game
