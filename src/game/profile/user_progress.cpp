/*
 * Tracks the level, the current location and what has been built there. Apart from the level and
 * the location id, progress is kept as flags whose names are put together from ids, so the small
 * helpers at the top decide where each fact is found. Building runs from BuildObject, which takes
 * the stars, through ForceBuildObject, which reports the build and raises the level, to
 * SaveBuildLocationObject, which sets the flag and tells listeners. Moving on takes two steps in
 * order: SetCurrentLocationId, then UpdateUserLevelAfterTransitionLocation, which reads the new
 * id.
 */
#include <algorithm>

#include "engine/animation/tween.h"
#include "game/board/generators/game_screen.h"
#include "game/castle/locations/location.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/settings/game_settings.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::profile {
namespace {

constexpr int kLevelsPerLocation = 100;
constexpr int kLastLocationId = shell::GameSettings::GetMaxLocationId();
constexpr float kBoardCheckDelay = 1;

// These names are stored in the save, for example location_3_completed. With another format, facts
// already saved would no longer be found.
std::string CompletedFlag(int locationId) {
  return fmt::format("location_{}_completed", locationId);
}
std::string ComingSoonFlag(int locationId) {
  return fmt::format("location_{}_coming_soon", locationId);
}

std::string RewardsFlag(int locationId, int rewardId) {
  return fmt::format("location_{}_gifted_rewards_{}", locationId, rewardId);
}

std::string SpecialStayFlag(int locationId, std::string_view objectName) {
  return fmt::format("location_{}_{}_special_stay", locationId, objectName);
}

}  // namespace

void User::SetUserLevel(int value) {
  userLevel = value;
  SendUserLevel();
  Save(true);
  // Raised last, when the level is already set and reported.
  OnChangeUserLevel.Raise();
}

void User::SendUserLevel() const {
  shell::Log::Message("User level: {}", userLevel);
  Analytics().SetUserLevel(userLevel);
}

void User::IncrementUserLevel() {
  // The maximum lifts a level that lags behind its location: at location 3, level 250 becomes 301,
  // while 304 simply becomes 305.
  SetUserLevel(std::max(userLevel, GetCurrentLocationId() * kLevelsPerLocation) + 1);
  SendEventPlayTime();
}

void User::UpdateUserLevelAfterTransitionLocation() {
  // Starts the location at its round hundred, 400 for location 4, whatever the level was before.
  SetUserLevel(GetCurrentLocationId() * kLevelsPerLocation);
  const Ref<shell::MainScene> scene = App().MainScene();
  const Ref<board::GameScreen> screen = scene ? scene->GameScreen : nullptr;
  // A board screen has its storage once it is built.
  if (!screen || !screen->StorageController()) return;
  Tween::DelayedCall(kBoardCheckDelay, {screen.Get(), &board::GameScreen::CheckSpawnerParts});
}

int User::GetCurrentLocationId() {
  // Pulls the id into the valid range, so a stored 0 becomes 1. The mended id is written back,
  // which is why this getter is not const, but no save is asked for here.
  const int valid = std::clamp(currentLocationId, 1, kLastLocationId);
  if (valid != currentLocationId) shell::Log::Assert("There is no location {}", currentLocationId);
  return currentLocationId = valid;
}

void User::SetCurrentLocationId(int locationId) {
  currentLocationId = locationId;
  // Only the time in this location restarts; the play time of the whole game runs on.
  playTimeFromStartLocation = 0;
  Save(true);
}

bool User::CheckAvailableNextLocation() {
  return GetCurrentLocationId() < kLastLocationId;
}

bool User::IsLocationWasCompleted(int locationId) const {
  // Only the presence of the flag counts; its text is not read.
  return IsHaveFlag(CompletedFlag(locationId));
}
void User::SetLocationCompleted(int locationId) {
  SetFlag(CompletedFlag(locationId), "true");
}
bool User::IsCurrentLocationComplete() {
  return IsLocationWasCompleted(GetCurrentLocationId());
}
bool User::IsLastLocationComplete() {
  return !CheckAvailableNextLocation() && IsCurrentLocationComplete();
}

bool User::IsLocationWasComingSoon(int locationId) const {
  return IsHaveFlag(ComingSoonFlag(locationId));
}
void User::SetLocationComingSoon(int locationId) {
  SetFlag(ComingSoonFlag(locationId), "true");
}

bool User::IsLocationRewardsReceived(int locationId, int rewardId) const {
  return IsHaveFlag(RewardsFlag(locationId, rewardId));
}

void User::SaveRewardsForBuild(int locationId, int rewardId) {
  SetFlag(RewardsFlag(locationId, rewardId), "true");
}

void User::SaveSpecialStayLocationObject(int locationId, std::string_view objectName, std::string_view stayName) {
  // Here the value matters as well: it holds the stay name that GetSpecialStayLocationObject
  // returns.
  SetFlag(SpecialStayFlag(locationId, objectName), stayName);
}

bool User::IsHaveSpecialStayLocationObject(int locationId, std::string_view objectName) const {
  return IsHaveFlag(SpecialStayFlag(locationId, objectName));
}

std::string User::GetSpecialStayLocationObject(int locationId, std::string_view objectName) const {
  return GetFlagString(SpecialStayFlag(locationId, objectName));
}

bool User::BuildObject(const castle::LocationObjectSettings& settings) {
  // A refusal comes before any change, so nothing has to be undone.
  if (!IsHaveCountStar(settings.GetCost())) return false;
  DecrementCountStar(settings.GetCost(), true);
  ForceBuildObject(settings);
  // Told last, so the tutorial finds the stars paid, the flag set and the level raised.
  App().TutorialController().OnBuildObject(settings.GetName());
  return true;
}

void User::ForceBuildObject(const castle::LocationObjectSettings& settings) {
  // The event names the location shown in the scene, whereas the level is worked out from
  // currentLocationId. The chain is followed without null tests, so call this only while the main
  // scene has a current location.
  const int locationId = App().MainScene()->LocationsController->CurrentLocation()->LocationSettings()->Id();
  SaveBuildLocationObject(settings);
  Analytics().CustomEvent(
      "build_object", shell::Record{{"location_id", std::to_string(locationId)}, {"object_name", settings.GetName()}});
  IncrementUserLevel();
}

void User::SaveBuildLocationObject(const castle::LocationObjectSettings& settings) {
  // Set without a value, as its existence is the record, and before the event, so that listeners
  // already find the object built.
  SetFlag(settings.GetFlagAfterBuild());
  OnAddLocationObject.Raise(settings.GetName());
}

void User::RemoveBuildFlag(const castle::LocationObjectSettings& settings) {
  ClearFlag(settings.GetFlagAfterBuild());
  // The special stay goes too, or the object would still have it when built again. Without parent
  // settings only the build flag is cleared. Stars and level stay as they are.
  if (const auto location = settings.parentLocationSettings)
    ClearFlag(SpecialStayFlag(location->Id(), settings.GetName()));
}

}  // namespace game::profile
