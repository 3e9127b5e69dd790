#pragma once

#include "game/prelude.h"

namespace game::shell {

// The server's copy of the game. Each text is one whole saved document.
struct CloudSaveData {
  static void Describe(Fields<CloudSaveData>& fields);

  std::string user_id;
  std::string save_field;
  std::string save_profile;
  std::string tournaments;
  std::string merge_activities;
  std::string battle_pass_activities;
  std::string armor_activities;
  std::string board_activities;
  int save_id = 0;
};

// Keeps a copy of the saved game on the server, under the player's user id. It uploads whenever the player leaves a
// screen or the game, and downloads once a run and after a sign-in. A copy with a higher save id than the device's
// replaces the local game, after a notice. Failures are silent, and without a server or a user nothing is sent.
class CloudSaveController : public Object {
 public:
  void OnUpdate();
  // The main scene is ready to show the notice.
  void OnGameLoaded();
  void OnChangeScreen() { Save(true); }
  void OnApplicationFocus(bool hasFocus);
  void OnGameQuit() { Save(false); }

  // With `needWaitFrame`, in the next update. A save that cannot be sent now is dropped.
  void Save(bool needWaitFrame);
  void ForceLoadSave();
  // Asks the server to delete its copy.
  void Remove();

  // The running game is about to be replaced, so until the restart it must not reach the server.
  void StopUntilRestart() { _isStopped = true; }
  // Overwrites every document on the device, writes them at once, and restarts. An empty text makes a fresh document.
  void ReplaceGame(const CloudSaveData& documents);

 private:
  void TryLoad();
  void Load();
  void OnLoaded(const std::string& reply);
  bool IsCloudSaveNewer() const;
  bool CanUpload() const;
  void TryApplyCloudSave();
  bool TryOpenCloudSaveDialog(float delay);
  void TakeOfferedSave();

  bool _waitingForResponse = false;
  bool _needLoadSave = true;
  bool _gameLoaded = false;
  bool _needWaitFrameToSave = false;
  bool _isStopped = false;
  float _delayTryLoad = 0;
  std::optional<CloudSaveData> _cloudSaveData;
  // The copy that the notice, open or queued, is about. It stays the newer one however often the device saves
  // meanwhile.
  std::optional<CloudSaveData> _offeredSave;
};

}  // namespace game::shell
