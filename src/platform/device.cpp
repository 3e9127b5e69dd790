/*
 * Reads languages and countries out of locale names by cutting the text at its separators, without
 * asking the system's locale library. Both functions share one helper, which cuts off the leading
 * code and puts it in upper case for comparison.
 */
#include "platform/device.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"EN", SystemLanguage::English},    {"RU", SystemLanguage::Russian}, {"UK", SystemLanguage::Ukrainian},
    {"BE", SystemLanguage::Belarusian}, {"DE", SystemLanguage::German},  {"FR", SystemLanguage::French},
    {"PT", SystemLanguage::Portuguese}, {"ES", SystemLanguage::Spanish}, {"JA", SystemLanguage::Japanese},
};

// The code that `text` starts with, in upper case.
std::string LeadingCode(std::string_view text) {
  std::string code(text.substr(0, text.find_first_of("_-.@")));
  // Changes only a to z, so the result does not vary with the process's C locale, as `toupper`
  // could.
  std::ranges::transform(code, code.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
  return code;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  const std::string code = LeadingCode(locale);
  for (const auto& [knownCode, language] : kLanguageCodes) {
    if (code == knownCode) return language;
  }
  return SystemLanguage::Other;
}

std::string CountryOfLocale(std::string_view locale) {
  // The encoding goes first, because it may hold a hyphen of its own: "ja.EUC-JP" would otherwise
  // give the country JP.
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  const size_t separator = name.find_first_of("_-");
  if (separator == std::string_view::npos) return {};
  std::string code = LeadingCode(name.substr(separator + 1));
  // A numeric region such as the one in "es-419" has three characters and so counts as no country.
  return code.size() == 2 ? code : std::string();
}

}  // namespace platform
