#pragma once

#include "game/prelude.h"

namespace game::side_events {

class BalloonAdventureSettings;

// A ladder of rewards that the player climbs a point for each advertisement, or to the top by a purchase. Once a flag
// has unlocked it, runs and pauses follow each other for ever. Saved in the profile.
class BalloonAdventure : public Object {
 public:
  static void Describe(Fields<BalloonAdventure>& fields);
  static const BalloonAdventureSettings& GetBalloonAdventureSettings();

  // True in a run, false in a pause.
  bool isGenerate = false;
  bool isAvailable = false;
  // What is left of the run or the pause.
  double time = 0;
  double lockAdvertisingTime = 0;
  int currentPoint = 0;

  // A run or a pause has begun.
  Event<> OnChangeState;
  // The wait between two advertisements has begun or ended.
  Event<> OnChangeLockAdvertising;

  void Init();
  void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus);

  bool IsAvailable() const { return isAvailable; }
  bool IsGenerate() const { return isGenerate; }
  // Every point of the run is taken.
  bool IsComplete() const;
  bool IsAdvertisingLocked() const { return lockAdvertisingTime > 0; }

  // Starts a run.
  void Generate();
  // Goes from a run to a pause or back, if the time is up or with `force`, but never under the open dialog.
  void TryNeedRegenerate(bool force);

  // Takes the next point and pays its reward. The dialog's flag brings the counters up as it shows the reward; without
  // a dialog to show it, `needUpdateLabels` moves them at once.
  void TakeReward(bool needUpdateLabels = false);
  void OnBuy();
  void LockAdvertising();

  // A new run has yet to be shown.
  bool CheckNeedForceOpenDialog() const { return _needForceOpenScreen; }
  void SetNeedForceOpenDialog(bool value) { _needForceOpenScreen = value; }
  bool GetWasOpenedDialogAfterStartGame() const { return _wasOpenedDialogAfterStartGame; }
  void SetWasOpenedDialogAfterStartGame(bool value) { _wasOpenedDialogAfterStartGame = value; }

 private:
  void OnChangeFlag(const std::string& name);
  void TryFirstGenerate();
  void Regenerate();
  void StartPhase(double length);
  void IncrementCurrentPoint();
  void UpdateActiveTime(double deltaTime);
  void UpdateLockAdvertisingTime(double deltaTime);

  bool _wasOpenedDialogAfterStartGame = false;
  bool _needForceOpenScreen = false;
};

}  // namespace game::side_events
