#pragma once

#include "game/prelude.h"
#include "platform/updates.h"

namespace game::shell {

// Asks the app store whether there is a newer version and, when the main scene finds a quiet moment, lets the store
// offer, download and install it. Each happens once in a process, restarts included. Failures are only logged.
class AndroidInAppUpdateController : public Object {
 public:
  static void CheckForUpdate();

  // True when the store's flow has started, or the request waits for the store's answer; it then lasts as long as
  // `runner` does. `canShowUpdate` is asked at the last moment.
  static bool TryShowUpdate(Ref<Object> runner, Action onUpdateFlowStarted, Delegate<bool()> canShowUpdate);

 private:
  static bool IsUpdateAvailable(const platform::UpdateInfo& info);

  void OnUpdateInfo(const platform::UpdateInfo& info);
  void StartFlexibleUpdate();
  void OnDownloaded(int errorCode);

  bool _checkStarted = false;
  bool _checkCompleted = false;
  bool _updateReady = false;
  bool _updateFlowStarted = false;
  Event<> _onUpdateReady;
};

}  // namespace game::shell
