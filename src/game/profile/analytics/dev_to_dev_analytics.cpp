/*
 * Reports events, user properties, levels, payments and advertisement revenue to the primary
 * analytics service. The reporting methods shape their arguments into named parameters and end in
 * Send, which logs the record and then passes it to the platform. The initialization mark and the
 * user id are kept in PerRun data instead of the object, so a further instance finds the service
 * running and the id still known.
 */
#include "game/profile/analytics/dev_to_dev_analytics.h"

#include "engine/core/runtime.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "platform/analytics.h"
#include "platform/config.h"
#include "platform/services.h"

namespace game {

profile::DevToDevAnalytics& Analytics() {
  return App().DevToDevAnalytics();
}

}  // namespace game

namespace game::profile {
namespace {

using Kind = platform::AnalyticsRecord::Kind;
using Parameter = platform::AnalyticsParameter;

constexpr auto kService = platform::AnalyticsService::Primary;

// What outlives a restart.
struct DevToDevAnalyticsIndestructibleData {
  bool _wasInitialized = false;
  std::string _userId;
};

DevToDevAnalyticsIndestructibleData& Data() {
  return PerRun<DevToDevAnalyticsIndestructibleData>();
}

void Send(std::string_view operation, Kind kind, std::string_view name, std::vector<Parameter> parameters) {
  std::string listed;
  for (const Parameter& parameter : parameters) {
    // Each parameter ends with a bar: usd 1.5 and placement shop are logged as
    // "usd=1.5|placement=shop|". The visit is needed because a value may be text, a number or a
    // flag.
    listed +=
        std::visit([&](const auto& value) { return fmt::format("{}={}|", parameter.name, value); }, parameter.value);
  }
  shell::Log::Message("[DevToDevProvider]={} [{}] parameters [{}]", operation, name, listed);
  // The parameters are given away only here, after the loop above has read them for the log.
  platform::Get().analytics.Report({kService, kind, std::string(name), std::move(parameters)});
}

void SendEvent(std::string_view name, std::vector<Parameter> parameters) {
  Send("CustomEvent", Kind::Event, name, std::move(parameters));
}

void SendProperty(std::string_view name, Parameter::Value value) {
  // A property travels as a record with a single parameter, always called "value"; the property's
  // own name is the record's name.
  Send("SetCustomProperty", Kind::UserProperty, name, {{"value", std::move(value)}});
}

// Serves the maps of text, int and float alike. The parameters keep the map's order, and an empty
// map gives an event without parameters.
template <class T>
std::vector<Parameter> ToParameters(const OrderedMap<std::string, T>& map) {
  std::vector<Parameter> parameters;
  for (const auto& [name, value] : map) parameters.push_back({name, value});
  return parameters;
}

}  // namespace

DevToDevAnalytics::DevToDevAnalytics() {
  // Testing and setting the mark in one step lets the first object of the process start the
  // service; later ones leave it and the stored id untouched.
  if (std::exchange(Data()._wasInitialized, true)) return;
  platform::Analytics& service = platform::Get().analytics;
  service.Start(kService, platform::Get().config.primaryAnalyticsKey, {}, {});
  // The answer may come at any later time, so the lambda captures nothing and writes to the shared
  // data; it does not need this object to be alive by then.
  service.RequestUserId([](const std::string& userId) { Data()._userId = userId; });
}

// Empty until the service has answered the request made in the constructor.
std::string DevToDevAnalytics::GetUserId() const {
  return Data()._userId;
}

void DevToDevAnalytics::CustomEvent(std::string_view eventName) const {
  SendEvent(eventName, {});
}

void DevToDevAnalytics::CustomEvent(std::string_view eventName, std::string_view parameterName,
                                    std::string_view value) const {
  SendEvent(eventName, {{std::string(parameterName), std::string(value)}});
}

void DevToDevAnalytics::CustomEvent(std::string_view eventName, std::string_view parameterName, int value) const {
  SendEvent(eventName, {{std::string(parameterName), value}});
}

void DevToDevAnalytics::CustomEvent(std::string_view eventName, std::string_view parameterName, float value) const {
  SendEvent(eventName, {{std::string(parameterName), value}});
}

void DevToDevAnalytics::CustomEvent(std::string_view eventName, const shell::Record& parameters) const {
  SendEvent(eventName, ToParameters(parameters));
}

void DevToDevAnalytics::CustomEvent(std::string_view eventName, const OrderedMap<std::string, int>& parameters) const {
  SendEvent(eventName, ToParameters(parameters));
}

void DevToDevAnalytics::CustomEvent(std::string_view eventName,
                                    const OrderedMap<std::string, float>& parameters) const {
  SendEvent(eventName, ToParameters(parameters));
}

// Goes out as an ordinary event that carries an amount, whereas ReportAdRevenue sends an
// AdImpression record.
void DevToDevAnalytics::CustomEventRevenue(std::string_view eventName, float usd, std::string_view placement) const {
  Send("CustomEventRevenue", Kind::Event, eventName, {{"usd", usd}, {"placement", std::string(placement)}});
}

void DevToDevAnalytics::SetCustomProperty(std::string_view name, std::string_view value) const {
  SendProperty(name, std::string(value));
}

// Needed for string literals. Without this overload they would choose the bool one, because C++
// prefers the built-in conversion from pointer to bool over the conversion to string_view, and the
// property would be sent as true. The pointer must not be null.
void DevToDevAnalytics::SetCustomProperty(std::string_view name, const char* value) const {
  SendProperty(name, std::string(value));
}

void DevToDevAnalytics::SetCustomProperty(std::string_view name, int value) const {
  SendProperty(name, value);
}
void DevToDevAnalytics::SetCustomProperty(std::string_view name, bool value) const {
  SendProperty(name, value);
}
void DevToDevAnalytics::SetCustomProperty(std::string_view name, float value) const {
  SendProperty(name, value);
}

// Reports the level twice: level 7 gives a Level record with value 7 and also a "set_user_level"
// event with level 7.
void DevToDevAnalytics::SetUserLevel(int level) const {
  Send("SetUserLevel", Kind::Level, "level", {{"value", level}});
  CustomEvent("set_user_level", "level", level);
}

void DevToDevAnalytics::MakeBrokenProgress() const {
  SetCustomProperty("broken_progress", true);
}

// For things bought with the game's own crystals. Each call stands for one item, so the amount is
// fixed at 1 and the cost is its price; the name serves as the type too.
void DevToDevAnalytics::InAppPurchase(std::string_view purchaseName, int cost) const {
  Send("InAppPurchase", Kind::VirtualPayment, purchaseName,
       {{"type", std::string(purchaseName)}, {"amount", 1}, {"price", cost}, {"currency", "crystal"}});
}

// For real money, so the currency comes from the caller, unlike the fixed "crystal" of
// InAppPurchase.
void DevToDevAnalytics::RealPayment(float price, std::string_view productName, std::string_view currencyCode,
                                    std::string_view transactionId) const {
  Send("RealPayment", Kind::RealPayment, productName,
       {{"transaction_id", std::string(transactionId)}, {"price", price}, {"currency", std::string(currencyCode)}});
}

// The placement is both the record's name and a parameter. Network and unit are not among the
// arguments, so they go out as "unknown".
void DevToDevAnalytics::ReportAdRevenue(float usd, std::string_view placement) const {
  Send("ReportAdRevenue", Kind::AdImpression, placement,
       {{"network", "unknown"}, {"revenue", usd}, {"placement", std::string(placement)}, {"unit", "unknown"}});
}

}  // namespace game::profile
