/*
 * Starts the attribution service at the first request for it and hands out the platform's shared
 * analytics object. A flag kept per run makes later requests skip the start.
 */
#include "game/profile/analytics/tenjin_analytics.h"

#include "engine/core/runtime.h"
#include "game/shell/log.h"
#include "platform/analytics.h"
#include "platform/config.h"
#include "platform/services.h"

namespace game::profile::TenjinAnalytics {
namespace {

struct TenjinState {
  bool wasStarted = false;
};

const std::string& SdkKey() {
  return platform::Get().config.attributionKey;
}

void LogStart(bool isAvailable) {
  if (!isAvailable) return shell::Log::Warning("[TenjinAnalytics] The instance is missing.");
  shell::Log::Message("[TenjinAnalytics] The instance is there. Its connection to the server was not verified.");
}

}  // namespace

platform::Analytics& GetInstance() {
  platform::Analytics& service = platform::Get().analytics;
  // The exchange sets the flag before the start is made, so a call that came in during the start
  // would not start the service again.
  if (!std::exchange(PerRun<TenjinState>().wasStarted, true)) {
    service.Start(platform::AnalyticsService::Attribution, SdkKey(), {}, Unowned(LogStart));
  }
  return service;
}

void CheckInstance() {
  shell::Log::Message("[TenjinAnalytics] Checking the instance.");
  // Called for its side effect. When this is the first use, the start makes LogStart write the
  // outcome; later checks add only the line above.
  GetInstance();
}

}  // namespace game::profile::TenjinAnalytics
