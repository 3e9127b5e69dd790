/*
 * Declares how the game asks for permission to notify, sets up channels, and schedules or cancels
 * notifications, with the plain records that carry the details. A notification refers to its
 * channel by the channel's text id.
 */
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "platform/date_time.h"

namespace platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
  bool bypassDoNotDisturb = false;
  bool showBadge = true;
  bool lights = false;
  bool vibration = false;
  int lockScreenVisibility = 0;
};

// The caller picks the number in `id`, since `Schedule` returns none, and passes it to `Cancel`
// later.
struct Notification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;
  int number = 0;
};

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

// The system's local notifications, which remind the player while the game is closed.
class Notifications {
 public:
  virtual ~Notifications() = default;

  // Answers at once, unlike the request below, whose callback has to be awaited.
  virtual bool HasPermission(const std::string& permission) const = 0;
  // Answers in a later frame.
  virtual void RequestPermission(const std::string& permission, engine::Callback<PermissionAnswer> onAnswer) = 0;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace platform
