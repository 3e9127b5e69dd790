/*
 * Keeps one in-memory copy of the roster and serves random draws from it. The first caller of
 * EnsureLoaded parses the JSON resource into the shared Roster, and later calls reuse that list.
 * GetUsersInfo filters, shuffles and cuts a copy, then hands it on as text. SaveUsers writes out
 * what is already in memory and does not trigger a load, so EnsureLoaded must have run before it.
 */
#include "game/tournaments/roster/fake_users_info.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"
#include "engine/text/unicode.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game::tournaments::FakeUsersInfo {
namespace {

// An unset optional means that no load was tried yet, while an empty vector means that it was
// tried and gave nobody.
struct Roster {
  std::optional<std::vector<User>> users;
};

// Both failures end in an empty list, which EnsureLoaded then keeps, so a missing or malformed
// roster is reported once and not read again at each draw.
std::vector<User> Load() {
  const std::optional<std::string> text = Assets::LoadText(RESOURCE_PATH);
  if (!text) {
    LogError("[FakeUsersInfo] Файл {} не найден.", RESOURCE_PATH);
    return {};
  }
  try {
    std::vector<User> users;
    ReadValue(Value::ParseJson(*text, RESOURCE_PATH), users);
    return users;
  } catch (const DataError& error) {
    LogError("[FakeUsersInfo] {}", error.what());
    return {};
  }
}

// With no regions given everybody passes, but once there is a filter a user without a region is
// turned down. Case is ignored on both sides, so "DE" matches "de".
bool IsInRegions(const User& user, const std::vector<std::string>& regions) {
  const auto isOwn = [&](const std::string& region) { return AsciiLower(region) == AsciiLower(user.region); };
  return regions.empty() || (!user.region.empty() && std::ranges::any_of(regions, isOwn));
}

// A space is the one kind of white space that passes; a tab or a line break does not.
bool IsNameCharacter(char32_t character) {
  return IsLetter(character) || IsDecimalDigit(character) || character == ' ' || character == '_' || character == '-';
}

std::string JoinRecords(const std::vector<User>& users, std::string_view separator) {
  std::vector<std::string> records;
  records.reserve(users.size());
  for (const User& user : users) records.push_back(ToValue(user).ToJson());
  return Join(records, separator);
}

}  // namespace

void User::Describe(Fields<User>& fields) {
  fields.Optional("player_uid", &User::player_uid);
  fields.Optional("name", &User::name);
  fields.Optional("region", &User::region);
  fields.Optional("avatar", &User::avatar);
  fields.Optional("ban", &User::ban);
}

const std::vector<User>& EnsureLoaded() {
  std::optional<std::vector<User>>& users = PerRun<Roster>().users;
  if (!users) users = Load();
  return *users;
}

void GetUsersInfo(int count, Callback<std::string> callback, const std::vector<std::string>& excludeUserIds,
                  const std::vector<std::string>& regions) {
  // This is a copy on purpose: the erasing, shuffling and cutting below would otherwise damage the
  // shared roster for the next draw.
  std::vector<User> users = EnsureLoaded();
  if (!callback) return shell::Log::Warning("[FakeUsersInfo] Callback is null.");
  // Excluded ids are compared as decimal text, so uid 42 is left out by "42" but not by "042".
  std::erase_if(users, [&](const User& user) {
    return !IsInRegions(user, regions) ||
           shell::ListExtensions::Contains(excludeUserIds, std::to_string(user.player_uid));
  });
  shell::ListExtensions::Shuffle(users);
  // Clamping keeps the resize from ever adding blank users: with 12 left, a count of 50 gives 12,
  // and a negative count gives 0. The callback runs even when nobody is left.
  users.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(users)));
  callback(JoinRecords(users, "|"));
}

// The tests run in order and the first that fails gives the one warning. The prefix test ignores
// case and looks at the start only, so "PLAYER7" and "Players" both fail, while "My player"
// passes.
bool IsValidUser(const User& user) {
  if (Trim(user.name).empty()) {
    shell::Log::Warning("[FakeUsersInfo] Invalid user name: '{}'", user.name);
  } else if (AsciiLower(user.name).starts_with("player")) {
    shell::Log::Warning("[FakeUsersInfo] Invalid user name (starts with Player): '{0}' | uid: {1}", user.name,
                        user.player_uid);
  } else if (!std::ranges::all_of(DecodeUtf8(user.name), IsNameCharacter)) {
    shell::Log::Warning("[FakeUsersInfo] Invalid user name: '{0}' | uid: {1}", user.name, user.player_uid);
  } else {
    return true;
  }
  return false;
}

void SaveUsers() {
  const std::optional<std::vector<User>>& users = PerRun<Roster>().users;
  if (!users) return LogError("[FakeUsersInfo] Users is null.");
  const auto path = std::filesystem::path(platform::Get().device.dataFolder) / "users_to_tournaments_saved.json";
  std::ofstream file(path);
  // Only the first record needs its indent written here, as the separator carries it for the
  // others. An empty roster gives just the two brackets. The flush comes before the check below,
  // so that a failed write shows in the stream's state.
  file << "[\n" << (users->empty() ? "" : "  " + JoinRecords(*users, ",\n  ") + "\n") << "]\n" << std::flush;
  if (!file) return LogError("[FakeUsersInfo] cannot write {}", path.string());
  shell::Log::Message("[FakeUsersInfo] Users saved: {}", path.string());
}

}  // namespace game::tournaments::FakeUsersInfo
