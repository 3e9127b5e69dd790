/*
 * Declares an analytics and a notification service that keep a journal instead of reaching a real
 * service. Each object owns its Journal, with the default cap of 1 << 20 = 1,048,576 bytes, and
 * borrows the rest.
 */
#pragma once

#include "platform/analytics.h"
#include "platform/desktop/journal.h"
#include "platform/notifications.h"

namespace platform {
class Clock;
class Preferences;
}  // namespace platform

// The services that only listen. Each writes what it is told as JSON lines; nothing leaves the machine.
namespace platform::desktop {

class JournalAnalytics final : public Analytics {
 public:
  // The clock and the preferences are held by reference and must outlive this object.
  JournalAnalytics(std::filesystem::path file, const Clock& clock, Preferences& preferences)
      : _journal(std::move(file)), _clock(clock), _preferences(preferences) {}

  void Start(AnalyticsService service, const std::string& key, std::vector<AnalyticsParameter> options,
             engine::Callback<bool> onStarted) override;
  void RequestUserId(engine::Callback<const std::string&> onAnswer) override;
  void Report(AnalyticsRecord record) override;

 private:
  Journal _journal;
  const Clock& _clock;
  Preferences& _preferences;
};

class JournalNotifications final : public Notifications {
 public:
  JournalNotifications(std::filesystem::path file, const Clock& clock) : _journal(std::move(file)), _clock(clock) {}

  // True for every permission name, in step with RequestPermission, which answers Granted without
  // asking the player.
  bool HasPermission(const std::string&) const override { return true; }
  void RequestPermission(const std::string& permission, engine::Callback<PermissionAnswer> onAnswer) override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;

 private:
  Journal _journal;
  // Borrowed, and read for the time of each record, so it must outlive this object.
  const Clock& _clock;
};

}  // namespace platform::desktop
