#include "support/fake_services.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "platform/later.h"
#include "platform/simulation/overlay_prompter.h"

namespace support {

using platform::AnalyticsRecord;
using platform::AnswerLater;

int64_t FakeClock::SteadyMilliseconds() const {
  return _start.AddSeconds(_elapsed).Milliseconds();
}

platform::DateTime FakeClock::LocalNow() const {
  return platform::DateTime::FromMilliseconds(SteadyMilliseconds() + _localShift);
}

void FakeClock::SetLocalNow(platform::DateTime now) {
  // Only the offset is kept: a time one hour ahead of the steady clock stores 3,600,000, steady
  // time is unchanged, and local time moves on with _elapsed.
  _localShift = now.Milliseconds() - SteadyMilliseconds();
}

void FakeStorage::Write(const Changes& changes) {
  // Refuses before any entry is touched, so a failed write leaves the stored entries as they were.
  if (failWrites) {
    ++refusedWrites;
    throw failure;
  }
  ++writes;
  for (const auto& [key, text] : changes) {
    if (text) {
      entries[key] = *text;
    } else {
      // A change without text is a removal; a key that is not stored is passed over.
      entries.erase(key);
    }
  }
}

void FakeWeb::Send(platform::WebRequest request, engine::Callback<const platform::WebResponse&> onDone) {
  // Copied before the request is moved into the transport, so it is on record whichever way it
  // gets answered.
  requests.push_back(request);
  if (transport) return transport(std::move(request), std::move(onDone));
  AnswerLater(onDone, server ? server(request) : platform::WebResponse{.error = "No server address is set"});
}

void FakePrompter::Ask(platform::simulation::Prompt prompt, const std::string& detail,
                       engine::Callback<bool> onAnswer) {
  asked.push_back(prompt);
  if (answer == Answer::OnScreen) {
    platform::simulation::OverlayPrompter().Ask(prompt, detail, std::move(onAnswer));
  } else {
    // Any answer other than Accept and OnScreen reaches the caller as false.
    AnswerLater(onAnswer, answer == Answer::Accept);
  }
}

int FakePrompter::Count(platform::simulation::Prompt prompt) const {
  return static_cast<int>(std::ranges::count(asked, prompt));
}

void FakeAnalytics::Start(platform::AnalyticsService service, const std::string&,
                          std::vector<platform::AnalyticsParameter> options, engine::Callback<bool> onStarted) {
  starts.emplace(service, std::move(options));
  AnswerLater(onStarted, !failStart);
}

void FakeAnalytics::RequestUserId(engine::Callback<const std::string&> onAnswer) {
  AnswerLater(onAnswer, userId);
}

std::vector<AnalyticsRecord> FakeAnalytics::Events(std::string_view name) const {
  std::vector<AnalyticsRecord> events;
  for (const AnalyticsRecord& record : records) {
    if (record.kind == AnalyticsRecord::Kind::Event && record.name == name) events.push_back(record);
  }
  return events;
}

std::optional<platform::AnalyticsParameter::Value> FakeAnalytics::Property(std::string_view name) const {
  // Searches from the newest record, so a property set to 1 and then to 2 gives 2.
  for (const AnalyticsRecord& record : std::views::reverse(records)) {
    if (record.kind == AnalyticsRecord::Kind::UserProperty && record.name == name) return record.parameters.at(0).value;
  }
  return std::nullopt;
}

void FakeNotifications::RequestPermission(const std::string&, engine::Callback<platform::PermissionAnswer> onAnswer) {
  // Changes at once, ahead of the callback, and any answer but Granted withdraws a permission
  // given earlier.
  permitted = permissionAnswer == platform::PermissionAnswer::Granted;
  AnswerLater(onAnswer, permissionAnswer);
}

void FakeUpdates::RequestInfo(engine::Callback<const platform::UpdateInfo&> onAnswer) {
  ++infoRequests;
  AnswerLater(onAnswer, info);
}

void FakeUpdates::StartFlexibleUpdate(engine::Callback<int> onDownloaded) {
  ++flowsStarted;
  AnswerLater(onDownloaded, downloadError);
}

void FakeUpdates::CompleteUpdate(engine::Callback<int> onDone) {
  ++completions;
  AnswerLater(onDone, completeError);
}

}  // namespace support
