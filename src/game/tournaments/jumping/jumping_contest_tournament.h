#pragma once

#include "game/tournaments/tournament.h"

namespace game::orders {
class TaskData;
}

namespace game::tournaments {

class JumpingContestTournamentSettings;

// `Enable` is between runs.
NAMED_ENUM(JumpingContestTournamentState, Disabled, Enable, Active);

// One of the crowd that jumps from rock to rock.
class JumpingContestTournamentPlayer {
 public:
  static void Describe(Fields<JumpingContestTournamentPlayer>& fields);

  bool isReal = false;
  std::string personName;

  bool GetReal() const { return isReal; }
  const std::string& GetAvatarName() const { return personName; }
  void SetAvatarName(std::string value);
};

// A run of timed orders, each a stage of the contest. At every stage some of the crowd drop out, and so does a player
// who is late. Those who clear the last stage share the prize. A run that is over stays `Active` until its dialog has
// shown the result.
class JumpingContestTournament : public Tournament {
 public:
  using PlayerList = std::vector<std::shared_ptr<JumpingContestTournamentPlayer>>;

  static void Describe(Fields<JumpingContestTournament>& fields);
  static const JumpingContestTournamentSettings& GetJumpingContestTournamentSettings();

  JumpingContestTournament() : Tournament("JumpingContestTournament") {}

  JumpingContestTournamentState jumpingContestTournamentState = JumpingContestTournamentState::Disabled;
  // From 1; and the one that the dialog showed last.
  int currentStage = 0;
  int lastStage = 0;
  double remainingTimeToTasks = 0;
  // Who brings the current order. Chosen by the orders, and kept so that a relaunch shows the same person.
  std::string currentPersonName;
  float lastPercentageOfLosers = 0;
  // The result of the last run, until the state dialog has told it.
  bool wasLoseStage = false;
  bool wasWinEvent = false;
  // The real player first.
  PlayerList activePlayers;
  // Those whose fall has yet to be shown.
  PlayerList removedPlayers;

  Event<> OnChangeStage;

  void Init();
  void UpdateTime(double deltaTime) override;
  void OnChangeUserAvatar(const std::string& userAvatar);

  JumpingContestTournamentState GetTournamentState() const { return jumpingContestTournamentState; }
  bool IsActiveTournament() const override { return GetTournamentState() != JumpingContestTournamentState::Disabled; }
  void StartEnableMode() override;
  void StartActiveMode(Action onSuccessfully, Callback<ErrorInfo> onFailed) override;
  // Leaves a run that is over.
  void StartWaitMode();
  void StartDisabledMode() override;
  void EndEvent();

  int GetStage(bool current) const { return current ? currentStage : lastStage; }
  int GetMaxStage() const;
  void SynchronizeValue();

  // ---- The orders

  std::shared_ptr<orders::TaskData> GetCurrentTaskData() const;
  double GetRemainingTimeToTasks() const { return remainingTimeToTasks; }
  // The stage's order has been delivered; and, a moment later, its items have arrived.
  void OnStartTaskComplete(const std::shared_ptr<orders::TaskData>& taskData);
  void OnStartTaskComplete();

  // ---- The crowd and the result

  PlayerList GetActivePlayers() const { return activePlayers; }
  // The active ones, and then the removed.
  PlayerList GetAllPlayers() const;
  PlayerList GetFakePlayers() const;
  // None, after a report, once the player is out.
  std::shared_ptr<JumpingContestTournamentPlayer> GetRealPlayer() const;
  bool IsActivePlayer(const std::shared_ptr<JumpingContestTournamentPlayer>& player) const;
  void ClearRemovedPlayers();

  float GetLastPercentageOfLosers() const { return lastPercentageOfLosers; }
  void SetLastPercentageOfLosers(float value);
  // Each setter clears the other result.
  bool GetWasLoseStage() const { return wasLoseStage; }
  void SetWasLoseStage(bool value);
  bool GetWasWinEvent() const { return wasWinEvent; }
  void SetWasWinEvent(bool value);

 private:
  bool IsActive() const { return GetTournamentState() == JumpingContestTournamentState::Active; }
  bool IsRunOpen() const { return IsActive() && !wasWinEvent && !wasLoseStage; }
  void SetState(JumpingContestTournamentState state);
  void SetStage(int value);
  void IncrementStage() { SetStage(currentStage + 1); }
  void ClearRun();

  void WinStage();
  void WinEvent();
  void LoseStage();
  void CreatePlayer(std::string personName, bool isReal);
  void CutOffPlayers();
  void MakeRealPlayerLoser();
  void RemovePlayer(const std::shared_ptr<JumpingContestTournamentPlayer>& player);

  void LoadTasks();
  void SaveTasks() const;
  void GenerateTasks();
  void RemoveTask();
  void UpdateRemainingTimeToTasks();

  // One for each stage. They are saved with the main board.
  std::vector<std::shared_ptr<orders::TaskData>> _tasks;
};

// The running game's contest.
JumpingContestTournament& JumpingContest();

}  // namespace game::tournaments
