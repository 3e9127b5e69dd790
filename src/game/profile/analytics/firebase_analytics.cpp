/*
 * Reports money earned to the second analytics service, as one event for purchases and one for
 * advertisement impressions. The constructor starts the service and logs how that went. Both
 * report methods log their figures first and then pass an event name and its parameters to a
 * shared helper, which sends them as one record.
 */
#include "game/profile/analytics/firebase_analytics.h"

#include "game/shell/log.h"
#include "platform/analytics.h"
#include "platform/random_id.h"
#include "platform/services.h"

namespace game::profile {
namespace {

// Starting and reporting must name the same service, so both take it from here.
constexpr auto kService = platform::AnalyticsService::Second;

void SendEvent(std::string name, std::vector<platform::AnalyticsParameter> parameters) {
  platform::Get().analytics.Report(
      {kService, platform::AnalyticsRecord::Kind::Event, std::move(name), std::move(parameters)});
}

}  // namespace

FirebaseAnalytics::FirebaseAnalytics() {
  // The answer only goes to the log. No member remembers it, so the report methods cannot tell
  // whether the start succeeded.
  platform::Get().analytics.Start(kService, {}, {}, [](bool isAvailable) {
    if (!isAvailable) return shell::Log::Assert("[FirebaseAnalytics]=Firebase dependencies error: {}", "unavailable");
    shell::Log::Message("[FirebaseAnalytics]=Firebase initialized successfully.");
  });
}

void FirebaseAnalytics::PurchaseRevenue(const std::string& productId, double price, const std::string& currency) const {
  shell::Log::Message("[FirebaseAnalytics]=PurchaseRevenue productId={} price={} currency={}", productId, price,
                      currency);
  // The transaction id is made anew at each call, so reporting one payment twice gives two events
  // with different ids. The price goes in as a number, not as text.
  SendEvent(
      "purchase",
      {{"transaction_id", platform::RandomGuid()}, {"currency", currency}, {"value", price}, {"item_id", productId}});
}

void FirebaseAnalytics::AdRevenue(const std::string& adPlatform, const std::string& adSource,
                                  const std::string& adUnitName, const std::string& adFormat, double revenue,
                                  const std::string& currency) const {
  shell::Log::Message(
      "[FirebaseAnalytics]=AdRevenue adPlatform={} adSource={} adUnitName={} adFormat={} revenue={} currency={}",
      adPlatform, adSource, adUnitName, adFormat, revenue, currency);
  SendEvent("ad_impression", {{"ad_platform", adPlatform},
                              {"ad_source", adSource},
                              {"ad_unit_name", adUnitName},
                              {"ad_format", adFormat},
                              {"currency", currency},
                              {"value", revenue}});
}

}  // namespace game::profile
