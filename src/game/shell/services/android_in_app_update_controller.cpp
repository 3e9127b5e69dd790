/*
 * Asks the platform's update service for information once, remembers the outcome in flags, and
 * starts a flexible update when a caller requests it. Both static entry points work on the same
 * shared object, and the order of their calls is free, since a request to show the update starts
 * the check itself if needed. A request that comes before the answer is parked in an event, which
 * the answer raises when an update may be shown. A later request goes straight through the flags.
 */
#include "game/shell/services/android_in_app_update_controller.h"

#include "engine/core/runtime.h"
#include "game/shell/log.h"
#include "platform/services.h"

namespace game::shell {
namespace {

constexpr std::string_view LogTag = "[AndroidInAppUpdate]";

void Report(std::string_view message) {
  Log::Message("{} {}", LogTag, message);
}

bool Skip(std::string_view reason) {
  Report(fmt::format("update flow skipped: {}", reason));
  return false;
}

}  // namespace

void AndroidInAppUpdateController::CheckForUpdate() {
  auto& self = PerRun<AndroidInAppUpdateController>();
  // The exchange sets the flag while reading its old value, so a second call stops here. Nothing
  // resets it, so a check that failed is not repeated either.
  if (std::exchange(self._checkStarted, true)) return Report("update check skipped: already requested in this session");
  Report("update check started");
  platform::Get().updates.RequestInfo({&self, &AndroidInAppUpdateController::OnUpdateInfo});
  Report("waiting for update info");
}

bool AndroidInAppUpdateController::IsUpdateAvailable(const platform::UpdateInfo& info) {
  return info.availability == platform::UpdateAvailability::Available ||
         info.availability == platform::UpdateAvailability::InProgress;
}

void AndroidInAppUpdateController::OnUpdateInfo(const platform::UpdateInfo& info) {
  _checkCompleted = true;
  if (info.errorCode != 0) {
    Report(fmt::format("get update info failed: {}", info.errorCode));
  } else {
    Report(fmt::format("update info received: availability={}", static_cast<int>(info.availability)));
    if (IsUpdateAvailable(info)) {
      Report(fmt::format("flexible update allowed={}", info.flexibleAllowed));
      // Skip logs its reason and returns false, so a release that forbids flexible updates leaves
      // the flag false.
      _updateReady = info.flexibleAllowed || Skip("flexible update is not allowed for this release");
    } else {
      Skip("update is not available");
    }
  }

  if (_updateReady) {
    Report("flexible update is ready to show");
    // Both flags are set by now, as they must be: the parked requests run TryShowUpdate again,
    // which tests them.
    _onUpdateReady.Raise();
  }
  // The answer comes once, so requests still parked when there is no update are dropped without a
  // call.
  _onUpdateReady.Clear();
}

bool AndroidInAppUpdateController::TryShowUpdate(Ref<Object> runner, Action onUpdateFlowStarted,
                                                 Delegate<bool()> canShowUpdate) {
  auto& self = PerRun<AndroidInAppUpdateController>();
  if (self._updateFlowStarted) return Skip("already started");
  if (!self._checkStarted) CheckForUpdate();
  if (!self._checkCompleted) {
    Report("update show requested before info is ready");
    self._onUpdateReady.Add({runner, [=] { TryShowUpdate(runner, onUpdateFlowStarted, canShowUpdate); }});
    return true;
  }
  if (!self._updateReady) return Skip("update is not ready");
  // An empty condition counts as consent. A parked request gets here only after the answer, so the
  // condition is judged then and not when the request was made.
  if (canShowUpdate && !canShowUpdate()) return Skip("show conditions are not actual anymore");

  onUpdateFlowStarted();
  self.StartFlexibleUpdate();
  return true;
}

void AndroidInAppUpdateController::StartFlexibleUpdate() {
  // Stays set even if the flow ends with an error, so the update is not offered again.
  _updateFlowStarted = true;
  Report("starting flexible update flow");
  platform::Get().updates.StartFlexibleUpdate({this, &AndroidInAppUpdateController::OnDownloaded});
}

void AndroidInAppUpdateController::OnDownloaded(int errorCode) {
  if (errorCode != 0) return Report(fmt::format("update flow finished with error: {}", errorCode));
  Report("flexible update downloaded, completing update");
  platform::Get().updates.CompleteUpdate([](int error) {
    Report(error == 0 ? "complete update finished without plugin error"
                      : fmt::format("complete update failed: {}", error));
  });
}

}  // namespace game::shell
