#pragma once

#include "game/prelude.h"

namespace game::tournaments {

// Why a stage could not be started.
struct ErrorInfo {
  std::string message;
};

// An opponent's identity, as the roster hands it to a tournament.
struct PlayerData {
  static void Describe(Fields<PlayerData>& fields);

  std::string name;
  std::string player_uid;
  std::string region;
  std::string avatar;
};

// Asks for a write of the tournaments' document in the next frame. Every change does so, except the running of a clock.
void SaveTournaments();

// What the three tournaments have in common: the scheduler enables one for a limited time, the player joins its stages
// through a dialog, and it asks the strip to open that dialog whenever there is news. Each kind lists the saved fields
// in its own order.
class Tournament : public Object {
 public:
  double remainingTime = 0;
  bool needForceOpenDialog = false;

  Event<> OnChangeState;
  Event<> OnNeedForceOpenDialog;

  static bool IsEnable() { return true; }
  bool IsAvailable() const;
  virtual bool IsActiveTournament() const = 0;
  void TryToActivateTournament();

  // A request for the state that it is already in is reported, and changes nothing.
  virtual void StartEnableMode() = 0;
  // Draws opponents and starts a stage. One of the two callbacks runs before it returns.
  virtual void StartActiveMode(Action onSuccessfully, Callback<ErrorInfo> onFailed) = 0;
  virtual void StartDisabledMode() = 0;
  virtual void UpdateTime(double deltaTime) = 0;

  double GetRemainingTime() const { return remainingTime; }
  bool GetNeedForceOpenDialog() const { return needForceOpenDialog; }
  void SetNeedForceOpenDialog(bool value);
  // Whether the state dialog has been seen since the launch, or since there was last something new to join.
  bool GetWasNotice() const { return _wasNotice; }
  void SetWasNotice(bool value) { _wasNotice = value; }

 protected:
  explicit Tournament(std::string_view logName) : _logName(logName) {}

  virtual bool IsDisabled() const { return !IsActiveTournament(); }
  // Runs the tournament's own clock, and calls for the dialog at the moment it runs out.
  void CountDown(double deltaTime);
  // None, after `onFailed`, when there are no opponents to be had.
  static std::vector<PlayerData> DrawOpponents(int count, const Callback<ErrorInfo>& onFailed);
  void Assert(std::string_view message) const;

 private:
  std::string_view _logName;
  bool _wasNotice = false;
};

}  // namespace game::tournaments
