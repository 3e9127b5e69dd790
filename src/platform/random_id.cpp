/*
 * Makes ids from four 32-bit draws of the system's entropy, each padded to eight digits, and can
 * keep one in the preferences.
 */
#include "platform/random_id.h"

#include <fmt/core.h>

#include <random>

#include "platform/preferences.h"

namespace platform {

std::string RandomId() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

std::string RandomGuid() {
  std::string id = RandomId();
  // Positions count the hyphens already inserted, so they must ascend: the second is 8 + 4 digits
  // + 1 hyphen = 13.
  for (const size_t position : {8u, 13u, 18u, 23u}) id.insert(position, 1, '-');
  return id;
}

std::string StoredRandomId(Preferences& preferences, std::string_view key) {
  if (preferences.GetString(key).empty()) {
    preferences.SetString(key, RandomId());
    preferences.Flush();
  }
  return preferences.GetString(key);
}

}  // namespace platform
