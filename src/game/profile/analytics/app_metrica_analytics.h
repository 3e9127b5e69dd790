#pragma once

#include "game/prelude.h"

// Starts the third analytics service.
namespace game::profile::AppMetricaActivator {

// Must come before the profile is first written. Later calls in the same process do nothing.
void Activate();
bool IsFirstLaunch();

}  // namespace game::profile::AppMetricaActivator

// The third analytics service, which counts sessions and revenue.
namespace game::profile::AppMetricaAnalytics {

// Takes the state of the focus; each change to true is a new session.
void StartSession(bool value);
void SendCustomEvent(const std::string& eventName);
void ReportAdRevenue(float revenueUDS);
// The price is in millionths of the currency's unit.
void ReportRevenue(int64_t price, const std::string& currency, const std::string& transactionID);

}  // namespace game::profile::AppMetricaAnalytics
