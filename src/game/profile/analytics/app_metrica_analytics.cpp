/*
 * Starts one analytics service and sends it events, advertisement revenue and payments, each as a
 * record addressed to kService. The marks for activation and for the current session lie in PerRun
 * state, because these are free functions with no object to hold them.
 */
#include "game/profile/analytics/app_metrica_analytics.h"

#include "engine/core/runtime.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "platform/analytics.h"
#include "platform/config.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game::profile {
namespace {

using Kind = platform::AnalyticsRecord::Kind;

constexpr auto kService = platform::AnalyticsService::Third;

struct AppMetricaState {
  bool _wasActivated = false;
  bool _sessionStarted = false;
};

void Send(Kind kind, std::string name, std::vector<platform::AnalyticsParameter> parameters) {
  platform::Get().analytics.Report({kService, kind, std::move(name), std::move(parameters)});
}

}  // namespace

void AppMetricaActivator::Activate() {
  if (std::exchange(PerRun<AppMetricaState>()._wasActivated, true)) return;
  // The flag is true when a saved profile is already there, so that a returning player is not
  // counted as a new installation.
  platform::Get().analytics.Start(kService, platform::Get().config.thirdAnalyticsKey,
                                  {{"first_activation_as_update", !IsFirstLaunch()}}, {});
}

// Judged by the absence of a saved profile, so the answer turns to false once one has been
// written.
bool AppMetricaActivator::IsFirstLaunch() {
  return platform::Get().preferences.GetString(User::SaveKey).empty();
}

void AppMetricaAnalytics::StartSession(bool value) {
  // Only the step from false to true sends an event. The calls true, true, false, true give two
  // sessions: the repeated true is ignored, and false prepares the next one.
  const bool wasStarted = std::exchange(PerRun<AppMetricaState>()._sessionStarted, value);
  if (value && !wasStarted) SendCustomEvent("session_started");
}

void AppMetricaAnalytics::SendCustomEvent(const std::string& eventName) {
  Send(Kind::Event, eventName, {});
  shell::Log::Message("[AppMetricaActivator]=SendCustomEvent eventName={}", eventName);
}

void AppMetricaAnalytics::ReportAdRevenue(float revenueUDS) {
  Send(Kind::AdImpression, "ad_revenue", {{"revenue", revenueUDS}, {"currency", "USD"}});
  shell::Log::Message("[AppMetricaActivator]=ReportAdRevenue revenueUDS={}", revenueUDS);
}

void AppMetricaAnalytics::ReportRevenue(int64_t price, const std::string& currency, const std::string& transactionID) {
  Send(Kind::RealPayment, "revenue", {{"price", price}, {"currency", currency}, {"transaction_id", transactionID}});
  shell::Log::Message("[AppMetricaActivator]=ReportRevenue price={} currency={} transactionID={}", price, currency,
                      transactionID);
}

}  // namespace game::profile
