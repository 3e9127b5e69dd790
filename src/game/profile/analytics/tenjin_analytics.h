#pragma once

#include "game/prelude.h"

namespace platform {
class Analytics;
}

// The attribution service, to which the store reports purchases.
namespace game::profile::TenjinAnalytics {

// Starts the service on first use. Send it records of `AnalyticsService::Attribution`.
platform::Analytics& GetInstance();
// Writes to the log whether the service can be had.
void CheckInstance();

}  // namespace game::profile::TenjinAnalytics
