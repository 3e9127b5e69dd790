#include <algorithm>

#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/settings/game_settings.h"

namespace game::profile {
namespace {

constexpr int kLevelsPerLocation = 100;
constexpr int kLastLocationId = shell::GameSettings::GetMaxLocationId();

std::string CompletedFlag(int locationId) { return fmt::format("location_{}_completed", locationId); }
std::string ComingSoonFlag(int locationId) { return fmt::format("location_{}_coming_soon", locationId); }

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
  OnChangeUserLevel.Raise();
}

void User::SendUserLevel() const {
  shell::Log::Message("User level: {}", userLevel);
  Analytics().SetUserLevel(userLevel);
}

void User::IncrementUserLevel() {
  SetUserLevel(std::max(userLevel, GetCurrentLocationId() * kLevelsPerLocation) + 1);
  SendEventPlayTime();
}

int User::GetCurrentLocationId() {
  const int valid = std::clamp(currentLocationId, 1, kLastLocationId);
  if (valid != currentLocationId) shell::Log::Assert("There is no location {}", currentLocationId);
  return currentLocationId = valid;
}

void User::SetCurrentLocationId(int locationId) {
  currentLocationId = locationId;
  playTimeFromStartLocation = 0;
  Save(true);
}

bool User::CheckAvailableNextLocation() { return GetCurrentLocationId() < kLastLocationId; }

bool User::IsLocationWasCompleted(int locationId) const { return IsHaveFlag(CompletedFlag(locationId)); }
void User::SetLocationCompleted(int locationId) { SetFlag(CompletedFlag(locationId), "true"); }
bool User::IsCurrentLocationComplete() { return IsLocationWasCompleted(GetCurrentLocationId()); }
bool User::IsLastLocationComplete() { return !CheckAvailableNextLocation() && IsCurrentLocationComplete(); }

bool User::IsLocationWasComingSoon(int locationId) const { return IsHaveFlag(ComingSoonFlag(locationId)); }
void User::SetLocationComingSoon(int locationId) { SetFlag(ComingSoonFlag(locationId), "true"); }

bool User::IsLocationRewardsReceived(int locationId, int rewardId) const {
  return IsHaveFlag(RewardsFlag(locationId, rewardId));
}

void User::SaveRewardsForBuild(int locationId, int rewardId) { SetFlag(RewardsFlag(locationId, rewardId), "true"); }

void User::SaveSpecialStayLocationObject(int locationId, std::string_view objectName, std::string_view stayName) {
  SetFlag(SpecialStayFlag(locationId, objectName), stayName);
}

bool User::IsHaveSpecialStayLocationObject(int locationId, std::string_view objectName) const {
  return IsHaveFlag(SpecialStayFlag(locationId, objectName));
}

std::string User::GetSpecialStayLocationObject(int locationId, std::string_view objectName) const {
  return GetFlagString(SpecialStayFlag(locationId, objectName));
}

}  // namespace game::profile
