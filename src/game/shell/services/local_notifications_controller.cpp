/*
 * Schedules reminders about full energy, daily tasks and coming back to the game, based on the
 * player's present state. Losing focus collects a fresh list and schedules it, and gaining focus
 * cancels what is pending, so reminders are meant for the time away. Each collected time passes
 * through one filter that moves night hours to late morning. Scheduling, clearing and registering
 * all do nothing while notifications are off in the settings.
 */
#include "game/shell/services/local_notifications_controller.h"

#include <algorithm>
#include <span>

#include "engine/core/random.h"
#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/settings/game_settings.h"
#include "game/shell/text/text_manager.h"
#include "platform/clock.h"
#include "platform/notifications.h"
#include "platform/services.h"

namespace game::shell {
namespace {

using Controller = LocalNotificationsController;
using Notifications = std::vector<NotificationToSchedule>;

constexpr const char* kChannelId = "fennimark_chanel";
constexpr const char* kChannelName = "fennimark";
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr int kTitleTextId = -1;

constexpr double kHour = 3600;
constexpr double kLeastEnergyDelay = 1.5 * kHour;
constexpr double kOverdueDailyTaskDelay = kHour;
constexpr double kReminderHours[] = {12, 36, 60, 84, 108};
constexpr double kTestDelay = 30;

constexpr int kFirstDayHour = 10;
constexpr int kLastDayHour = 22;
constexpr int kMorningHour = 11;

struct Wording {
  int textId;
  const char* icon;
};

constexpr Wording kEnergyWordings[] = {{532, "energy_icon"}, {533, "energy_icon"}, {534, "energy_icon"}};
constexpr Wording kDailyTaskWordings[] = {{530, "gift_icon"}, {531, "gift_icon"}};
constexpr Wording kReminderWordings[] = {{535, "energy_icon"}, {536, "castle_icon"}, {537, "castle_icon"}};

void Report(std::string_view message) {
  Log::Message("[LocalNotificationsController] {}", message);
}

// The answer is just logged. The channel is registered without waiting for it.
void ReportPermission(platform::PermissionAnswer answer) {
  switch (answer) {
    case platform::PermissionAnswer::Granted:
      return Report("OnPermissionGranted");
    case platform::PermissionAnswer::Denied:
      return Report("OnPermissionDenied");
    case platform::PermissionAnswer::DeniedForGood:
      return Report("OnPermissionDeniedAndDontAskAgain");
  }
}

platform::DateTime ComfortableTimeIn(double seconds) {
  return Controller::GetComfortableTime(platform::Get().clock.LocalNow().AddSeconds(seconds));
}

void CollectNotification(Notifications& list, int id, double delay, std::span<const Wording> wordings) {
  // The wording is picked at random each time the list is built. The index relies on the range
  // excluding its upper end and on the span not being empty.
  const Wording& wording = wordings[Random::Cosmetic().Range(0, static_cast<int>(wordings.size()))];
  list.push_back({id, ComfortableTimeIn(delay), GetText(kTitleTextId), GetText(wording.textId), wording.icon});
}

void RegenerateEnergyNotification(Notifications& list) {
  const double timeToFull = Player().GetTimeToFullRegenerateEnergy();
  if (timeToFull <= 0) return;
  // At least an hour and a half passes before this reminder: energy that is full in 10 minutes is
  // announced after 5400 seconds, energy that needs 3 hours after 3 hours. Energy that is already
  // full gets none.
  CollectNotification(list, Controller::EnergyNotificationId, std::max(timeToFull, kLeastEnergyDelay), kEnergyWordings);
}

void DailyTaskNotification(Notifications& list) {
  hud::DailyTasks& tasks = Player().DailyTasks();
  if (!tasks.isAvailable || !tasks.CheckAreNotChoppedRewards()) return;
  // When the time of the tasks has run out but rewards are still waiting, the reminder comes in an
  // hour.
  const double delay = tasks.time > 0 ? tasks.time : kOverdueDailyTaskDelay;
  CollectNotification(list, Controller::DailyTaskNotificationId, delay, kDailyTaskWordings);
}

void ContinueToPlayNotification(Notifications& list) {
  int id = Controller::ContinueToPlayNotificationId;
  // Each reminder takes the next id, since one id can hold just one notification. The five ids
  // from ContinueToPlayNotificationId on must therefore stay clear of the others.
  for (const double hours : kReminderHours) CollectNotification(list, id++, hours * kHour, kReminderWordings);
}

Notifications CollectAll() {
  Notifications list;
  RegenerateEnergyNotification(list);
  DailyTaskNotification(list);
  ContinueToPlayNotification(list);
  return list;
}

}  // namespace

// Starting the game counts as coming back, so reminders left from an earlier session are cancelled
// here too.
LocalNotificationsController::LocalNotificationsController() {
  RegisterForNotifications();
  ClearLocalNotifications();
}

bool LocalNotificationsController::IsEnable() {
  return GameSettings::Instance().EnableNotifications;
}

// Hours 10 to 22 pass unchanged, which includes 22:59. Others move forward to hour 11 and keep
// their minutes: 23:40 gets (11 - 23 + 24) % 24 = 12 hours and becomes 11:40 the next day, 03:15
// gets 8 and becomes 11:15. The added 24 keeps the remainder from being negative for hour 23.
platform::DateTime LocalNotificationsController::GetComfortableTime(platform::DateTime time) {
  const int hour = time.Hour();
  if (hour >= kFirstDayHour && hour <= kLastDayHour) return time;
  return time.AddHours((kMorningHour - hour + 24) % 24);
}

void LocalNotificationsController::OnGameFocus(bool hasFocus) {
  if (IsEnable()) hasFocus ? ClearLocalNotifications() : SetNotifications();
}

void LocalNotificationsController::RegisterForNotifications() {
  if (!IsEnable()) return;
  platform::Notifications& service = platform::Get().notifications;
  if (!service.HasPermission(kPermission)) service.RequestPermission(kPermission, Unowned(&ReportPermission));
  service.RegisterChannel({.id = kChannelId, .name = kChannelName, .description = "Generic notifications"});
}

void LocalNotificationsController::ClearLocalNotifications() {
  Report("ClearLocalNotifications Start");
  if (!IsEnable()) return;
  platform::Get().notifications.CancelAll();
  Report("ClearLocalNotifications End");
}

void LocalNotificationsController::SetNotifications() {
  ScheduleNotifications(CollectAll());
}

void LocalNotificationsController::TestNotification() {
  Notifications list = CollectAll();
  // The test message goes out together with the regular ones. Its time is filtered as well, so a
  // test at 23:10 arrives at 11:10 and not after 30 seconds.
  list.push_back({TestNotificationId, ComfortableTimeIn(kTestDelay), "Энергия востановилась!",
                  "У вас теперь полно энергии играйте дальше", "energy_icon"});
  ScheduleNotifications(std::move(list));
}

void LocalNotificationsController::ScheduleNotifications(Notifications notifications) {
  if (!IsEnable()) return;
  const platform::DateTime now = platform::Get().clock.LocalNow();
  // What is already due is dropped, as there is no future moment left to schedule it for.
  std::erase_if(notifications, [now](const NotificationToSchedule& each) { return each.FireTime <= now; });
  // Sorted by time, with the id deciding between equal times, because the numbers given out below
  // follow the order of firing: the first to fire gets 1, the next 2.
  std::ranges::stable_sort(notifications, {}, [](const auto& each) { return std::pair(each.FireTime, each.Id); });

  platform::Notifications& service = platform::Get().notifications;
  int number = 0;
  for (const NotificationToSchedule& each : notifications) {
    const std::string time = each.FireTime.ToString();
    Report(fmt::format("ScheduleNotifications {} {} {}", each.Title, each.Message, time));
    // The list may be scheduled again without a clearing in between, as after a test, so the
    // earlier notification with this id is withdrawn first.
    service.Cancel(each.Id);
    service.Schedule({.id = each.Id,
                      .channelId = kChannelId,
                      .title = each.Title,
                      .text = each.Message,
                      .smallIcon = "small_icon",
                      .largeIcon = each.LargeIcon,
                      .fireTime = each.FireTime,
                      .number = ++number});
    Log::Message("Notifications[Time:{0}Title:{1} Message:{2}]", time, each.Title, each.Message);
  }
}

}  // namespace game::shell
