#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/haptics.h"
#include "platform/host.h"
#include "platform/notifications.h"
#include "platform/simulation/prompter.h"
#include "platform/storage.h"
#include "platform/updates.h"
#include "platform/web.h"

// Stand-ins for the outside world. A test sets their public fields to arrange things, and reads them to see what the
// game did. Like the real services, they answer in a later frame.
namespace support {

// Stands still until it is told to move.
class FakeClock final : public platform::Clock {
 public:
  int64_t SteadyMilliseconds() const override;
  platform::DateTime LocalNow() const override;

  void Advance(double seconds) { _elapsed += seconds; }
  // Sets the device's clock, which the steady time ignores.
  void SetLocalNow(platform::DateTime now);

 private:
  // A morning far from every holiday and from midnight.
  platform::DateTime _start{2026, 6, 15, 10, 0};
  double _elapsed = 0;
  int64_t _localShift = 0;
};

// While `failWrites` is set, every write fails as `failure` says.
class FakeStorage final : public platform::Storage {
 public:
  Entries Read() override { return entries; }
  void Write(const Changes& changes) override;
  std::string Folder() const override { return folder; }

  Entries entries;
  int writes = 0;
  // The writes refused while `failWrites` was set.
  int refusedWrites = 0;
  bool failWrites = false;
  platform::WriteError failure{platform::WriteFault::kDiskFull, "database or disk is full"};
  std::string folder = "/home/player/.local/share/fennimark";
};

class FakeHost final : public platform::Host {
 public:
  void SetRunInBackground(bool run) override { runInBackground = run; }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  void SetKeepScreenAwake(bool awake) override { screenAwake = awake; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void CopyToClipboard(const std::string& text) override { clipboard = text; }
  bool IsNetworkReachable() const override { return networkReachable; }

  bool runInBackground = true;
  int targetFrameRate = 0;
  bool screenAwake = false;
  std::vector<std::string> openedUrls;
  std::string clipboard;
  bool networkReachable = true;
};

// Off until the test gives it a server.
class FakeWeb final : public platform::Web {
 public:
  bool IsEnabled() const override { return server || transport; }
  void Send(platform::WebRequest request, engine::Callback<const platform::WebResponse&> onDone) override;

  std::function<platform::WebResponse(const platform::WebRequest&)> server;
  // In place of `server`, for a test that hands the requests on to a real client.
  std::function<void(platform::WebRequest, engine::Callback<const platform::WebResponse&>)> transport;
  std::vector<platform::WebRequest> requests;
};

// Plays the player's part in advertisements and purchases.
class FakePrompter final : public platform::simulation::Prompter {
 public:
  enum class Answer {
    Accept,
    Decline,
    // Shows the real overlay, and leaves it to the test to tap "Accept" or "Decline" on it.
    OnScreen,
  };

  void Ask(platform::simulation::Prompt prompt, const std::string& detail, engine::Callback<bool> onAnswer) override;
  int Count(platform::simulation::Prompt prompt) const;

  Answer answer = Answer::Accept;
  std::vector<platform::simulation::Prompt> asked;
};

class FakeAnalytics final : public platform::Analytics {
 public:
  void Start(platform::AnalyticsService service, const std::string& key,
             std::vector<platform::AnalyticsParameter> options, engine::Callback<bool> onStarted) override;
  void RequestUserId(engine::Callback<const std::string&> onAnswer) override;
  void Report(platform::AnalyticsRecord record) override { records.push_back(std::move(record)); }

  // The events of that name, oldest first.
  std::vector<platform::AnalyticsRecord> Events(std::string_view name) const;
  // The value that a user property was last given.
  std::optional<platform::AnalyticsParameter::Value> Property(std::string_view name) const;

  std::string userId = "analytics-user";
  bool failStart = false;
  // The options of each start of each service.
  std::multimap<platform::AnalyticsService, std::vector<platform::AnalyticsParameter>> starts;
  std::vector<platform::AnalyticsRecord> records;
};

class FakeNotifications final : public platform::Notifications {
 public:
  bool HasPermission(const std::string&) const override { return permitted; }
  void RequestPermission(const std::string& permission, engine::Callback<platform::PermissionAnswer> onAnswer) override;
  void RegisterChannel(const platform::NotificationChannel& channel) override { channels.push_back(channel); }
  void Schedule(const platform::Notification& notification) override { scheduled[notification.id] = notification; }
  void Cancel(int id) override { scheduled.erase(id); }
  void CancelAll() override { scheduled.clear(); }

  bool permitted = false;
  platform::PermissionAnswer permissionAnswer = platform::PermissionAnswer::Granted;
  std::vector<platform::NotificationChannel> channels;
  std::map<int, platform::Notification> scheduled;
};

class FakeUpdates final : public platform::Updates {
 public:
  void RequestInfo(engine::Callback<const platform::UpdateInfo&> onAnswer) override;
  void StartFlexibleUpdate(engine::Callback<int> onDownloaded) override;
  void CompleteUpdate(engine::Callback<int> onDone) override;

  platform::UpdateInfo info;
  int downloadError = 0;
  int completeError = 0;
  int infoRequests = 0;
  int flowsStarted = 0;
  int completions = 0;
};

class FakeHaptics final : public platform::Haptics {
 public:
  void Play(platform::HapticImpact impact) override { played.push_back(impact); }

  std::vector<platform::HapticImpact> played;
};

}  // namespace support
