#pragma once

#include "game/prelude.h"

namespace game::tournaments {

// The roster of invented people from which the tournaments draw their opponents. It is read once, on first use.
namespace FakeUsersInfo {

inline constexpr std::string_view RESOURCE_PATH = "Data/users_to_tournaments";

struct User {
  static void Describe(Fields<User>& fields);

  int player_uid = 0;
  std::string name;
  // A country code in lower case.
  std::string region;
  // One of the avatars' persons.
  std::string avatar;
  int ban = 0;
};

// Empty, after an error in the log, when the roster is missing or unreadable.
const std::vector<User>& EnsureLoaded();

// Answers before it returns, with up to `count` random records: JSON objects joined by "|". With any `regions`, only
// records of those are drawn.
void GetUsersInfo(int count, Callback<std::string> callback, const std::vector<std::string>& excludeUserIds,
                  const std::vector<std::string>& regions = {});

// ---- For whoever edits the roster

// Warns of a name that has odd characters, or that looks like a player's default one.
bool IsValidUser(const User& user);
// Writes what has been loaded to the data folder, a record to a line.
void SaveUsers();

}  // namespace FakeUsersInfo

}  // namespace game::tournaments
