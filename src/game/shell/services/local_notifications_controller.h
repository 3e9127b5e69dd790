#pragma once

#include "game/prelude.h"
#include "platform/date_time.h"

namespace game::shell {

struct NotificationToSchedule {
  int Id = 0;
  platform::DateTime FireTime;
  std::string Title;
  std::string Message;
  std::string LargeIcon;
};

// Reminds the player to come back. Leaving the game schedules notifications of full energy, of a waiting daily reward
// and of the castle itself, none of them at night; returning cancels them all.
class LocalNotificationsController : public Object {
 public:
  static constexpr int EnergyNotificationId = 100;
  static constexpr int DailyTaskNotificationId = 200;
  // The first of five.
  static constexpr int ContinueToPlayNotificationId = 300;
  static constexpr int TestNotificationId = 900;

  // Asks for the permission, and cancels what the last run left.
  LocalNotificationsController();

  static bool IsEnable();
  // Moves a time from 23:00 to 09:59 into the hour after 11:00.
  static platform::DateTime GetComfortableTime(platform::DateTime time);

  void OnGameFocus(bool hasFocus);
  // For developers: schedules the usual ones, and another that comes in half a minute.
  void TestNotification();

 private:
  void RegisterForNotifications();
  void ClearLocalNotifications();
  void SetNotifications();
  void ScheduleNotifications(std::vector<NotificationToSchedule> notifications);
};

}  // namespace game::shell
