/*
 * Turns calls to the analytics and notification interfaces into JSON records. Line stamps a record
 * with the local time and a kind, merges in the fields that the method passes, and the object's
 * own Journal appends the text. Methods that take a callback answer through AnswerLater and report
 * success: Start gives true, and RequestPermission gives Granted. No notification is shown or kept
 * in memory, so the file is the only trace of one.
 */
#include "platform/desktop/journal_services.h"

#include <array>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/later.h"
#include "platform/random_id.h"

namespace platform::desktop {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the number of the AnalyticsService value, so the order must match that enum. A value
// with no name here makes `at` throw.
constexpr std::array kServiceNames = {"primary", "second", "third", "attribution"};
// Indexed by the number of the record's kind, under the same rule as the service names.
constexpr std::array kKindNames = {"event",           "user_property", "level",
                                   "virtual_payment", "real_payment",  "ad_impression"};

std::string Line(const Clock& clock, const char* kind, const Json& fields = Json::object()) {
  Json line = {{"time", clock.LocalNow().ToString()}, {"kind", kind}};
  // `update` overwrites keys that are already there, so fields named "time" or "kind" would
  // replace the stamp.
  line.update(fields);
  // The text of a damaged save is reported too, and need not be UTF-8.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ToJson(const std::vector<AnalyticsParameter>& parameters) {
  Json object = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // Each value keeps its own JSON type. When two parameters share a name, the later value wins.
    std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
  }
  return object;
}

const char* NameOf(AnalyticsService service) {
  return kServiceNames.at(static_cast<size_t>(service));
}

}  // namespace

// The unnamed second argument, the service's key, is left out of the record.
void JournalAnalytics::Start(AnalyticsService service, const std::string&, std::vector<AnalyticsParameter> options,
                             engine::Callback<bool> onStarted) {
  _journal.Append(Line(_clock, "start", {{"service", NameOf(service)}, {"options", ToJson(options)}}));
  // The answer is true even when the journal dropped the line.
  AnswerLater(onStarted, true);
}

void JournalAnalytics::RequestUserId(engine::Callback<const std::string&> onAnswer) {
  AnswerLater(onAnswer, StoredRandomId(_preferences, "platform.analytics_user_id"));
}

void JournalAnalytics::Report(AnalyticsRecord record) {
  _journal.Append(
      Line(_clock, kKindNames.at(static_cast<size_t>(record.kind)),
           {{"service", NameOf(record.service)}, {"name", record.name}, {"parameters", ToJson(record.parameters)}}));
}

void JournalNotifications::RequestPermission(const std::string&, engine::Callback<PermissionAnswer> onAnswer) {
  AnswerLater(onAnswer, PermissionAnswer::Granted);
}

void JournalNotifications::RegisterChannel(const NotificationChannel& channel) {
  _journal.Append(Line(_clock, "channel", {{"id", channel.id}, {"name", channel.name}}));
}

void JournalNotifications::Schedule(const Notification& notification) {
  _journal.Append(Line(_clock, "schedule",
                       {{"id", notification.id},
                        {"channel", notification.channelId},
                        {"fireTime", notification.fireTime.ToString()},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"smallIcon", notification.smallIcon},
                        {"largeIcon", notification.largeIcon},
                        {"number", notification.number}}));
}

// Adds a record and leaves the earlier "schedule" line in place, so a reader must match the two by
// id.
void JournalNotifications::Cancel(int id) {
  _journal.Append(Line(_clock, "cancel", {{"id", id}}));
}

void JournalNotifications::CancelAll() {
  _journal.Append(Line(_clock, "cancel_all"));
}

}  // namespace platform::desktop
