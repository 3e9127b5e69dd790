#pragma once

#include <string>
#include <string_view>

namespace platform {

// A whole number, because the profile remembers the last version it saw as one.
inline constexpr std::string_view kApplicationVersion = "1";
inline constexpr std::string_view kApplicationIdentifier = "com.quillmoorgames.fennimark";

enum class SystemLanguage {
  Other,
  English,
  Russian,
  Ukrainian,
  Belarusian,
  German,
  French,
  Portuguese,
  Spanish,
  Japanese
};

// Facts about the machine, fixed for the run.
struct Device {
  // 32 lower-case hexadecimal digits.
  std::string id;
  SystemLanguage language = SystemLanguage::English;
  // ISO 3166 in upper case, or empty when the locale names none.
  std::string country;
  std::string platformName;
  std::string model;
  std::string operatingSystem;
  float dpi = 96;
  // The only folder that the game may write to.
  std::string dataFolder;
};

// Both read a locale name such as "de", "pt-BR" or "en_GB.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);
std::string CountryOfLocale(std::string_view locale);

}  // namespace platform
