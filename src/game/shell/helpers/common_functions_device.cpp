#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/shell/text/text_manager.h"
#include "platform/clock.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/host.h"
#include "platform/services.h"

namespace game::shell::CommonFunctions {
namespace {

// The density at which a pixel and a density-independent pixel are the same.
constexpr float kBaseDpi = 160;

// As the web site spells them.
std::string_view LanguageCode() {
  using enum platform::SystemLanguage;
  switch (TextManager::GetLanguage()) {
    case Russian:
      return "ru";
    case French:
      return "fr";
    case German:
      return "de";
    case Japanese:
      return "jp";
    case Portuguese:
      return "pt";
    case Spanish:
      return "es";
    default:
      return "en";
  }
}

void OpenPage(std::string_view page) {
  const platform::Services& services = platform::Get();
  services.host.OpenUrl(
      fmt::format("{0}{1}/fennimark/{1}_{2}.html", services.config.siteAddress, page, LanguageCode()));
}

int64_t MillisecondsSince(platform::DateTime start) {
  return StartTime().Milliseconds() - start.Milliseconds();
}

}  // namespace

float ConvertPixelsToDp(float pixels) {
  return pixels / (platform::Get().device.dpi / kBaseDpi);
}

float ConvertDpToPixel(float dp) {
  return dp * platform::Get().device.dpi / kBaseDpi;
}

void OpenPrivacyPolicy() {
  OpenPage("privacy");
}

void OpenTermsOfServer() {
  OpenPage("terms_of_use");
}

platform::DateTime StartTime() {
  return platform::Get().clock.LocalNow();
}

void EndTime(platform::DateTime start, std::string_view message) {
  const int64_t passed = MillisecondsSince(start);
  Log::Message("{} seconds [{}] milliseconds [{}]", message, passed / 1000 % 60, passed % 1000);
}

void CalculateWorkingTime(platform::DateTime start, std::string_view label) {
  Log::Message("{} [{}]", label, MillisecondsSince(start) % 1000);
}

}  // namespace game::shell::CommonFunctions
