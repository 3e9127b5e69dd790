#pragma once

#include <string>
#include <string_view>

namespace platform {

class Preferences;

// 32 lower-case hexadecimal digits from the system's entropy. The game's seeded random source is left alone.
std::string RandomId();

// The same, hyphenated 8-4-4-4-12.
std::string RandomGuid();

// The id kept under the key, made on first use.
std::string StoredRandomId(Preferences& preferences, std::string_view key);

}  // namespace platform
