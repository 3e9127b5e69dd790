/*
 * Converts between pixels and density-independent pixels, opens the legal pages and logs elapsed
 * time. A measurement begins with StartTime; the caller keeps its result and hands it to EndTime
 * or CalculateWorkingTime, so nothing is stored here.
 */
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/shell/services/links.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game::shell::CommonFunctions {
namespace {

// The density at which a pixel and a density-independent pixel are the same.
constexpr float kBaseDpi = 160;

int64_t MillisecondsSince(platform::DateTime start) {
  return StartTime().Milliseconds() - start.Milliseconds();
}

}  // namespace

float ConvertPixelsToDp(float pixels) {
  // At 320 dpi the divisor is 2, so 100 pixels give 50.
  return pixels / (platform::Get().device.dpi / kBaseDpi);
}

float ConvertDpToPixel(float dp) {
  return dp * platform::Get().device.dpi / kBaseDpi;
}

void OpenPrivacyPolicy() {
  Links::Open(Links::PrivacyPolicy());
}

void OpenTermsOfServer() {
  Links::Open(Links::TermsOfUse());
}

platform::DateTime StartTime() {
  return platform::Get().clock.LocalNow();
}

void EndTime(platform::DateTime start, std::string_view message) {
  const int64_t passed = MillisecondsSince(start);
  // The two numbers are parts of one time, not two totals: 5250 milliseconds passed read as 5 and
  // 250.
  Log::Message("{} seconds [{}] milliseconds [{}]", message, passed / 1000 % 60, passed % 1000);
}

void CalculateWorkingTime(platform::DateTime start, std::string_view label) {
  Log::Message("{} [{}]", label, MillisecondsSince(start) % 1000);
}

}  // namespace game::shell::CommonFunctions
