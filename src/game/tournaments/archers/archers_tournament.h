#pragma once

#include "game/tournaments/archers/archers_robot_controller.h"
#include "game/tournaments/race/star_race.h"

namespace game::tournaments {

// `Enable` is only passed through. `SearchOpponent` is between duels, and `CompleteStage` lasts until the player has
// confirmed a result.
NAMED_ENUM(ArchersTournamentState, Disabled, Enable, SearchOpponent, Active, CompleteStage);

namespace Archers {

// Keeps its place in the document, where it is an empty record. The prizes come straight from the settings.
struct RewardData {
  static void Describe(Fields<RewardData>&) {}
};

}  // namespace Archers

// A ladder of races against one opponent. A win pays the stage's prize and counts towards the milestones; a loss
// repeats the stage. The duel dialog calls for both payments, and leaves the result.
class ArchersTournament : public StarRace<ArchersTournamentPlayer> {
 public:
  static void Describe(Fields<ArchersTournament>& fields);

  ArchersTournament() : StarRace("ArchersTournament", {.countPlayers = 2, .countPrizePlaces = 1}) {}

  ArchersTournamentState archersTournamentState = ArchersTournamentState::Disabled;
  int countWin = 0;
  int lastCountWin = 0;
  // The ids of the milestones that have been paid.
  std::vector<int> winRewardTaken;
  tournaments::ArchersRobotController archersRobotController;
  Archers::RewardData stageRewardData;
  std::vector<Archers::RewardData> winRewardData;
  // A result may be shown again after a relaunch, but is paid once.
  bool stageRewardTaken = false;

  void Init() { InitRace(); }
  void UpdateTime(double deltaTime) override;
  void OnChangeUserAvatar(const std::string& userAvatar);
  void AddScores(const std::string& userId, int scores) override;
  void SynchronizeValue() override;

  ArchersTournamentState GetTournamentState() const { return archersTournamentState; }
  bool IsActiveTournament() const override;
  void StartEnableMode() override;
  void StartSearchOpponentMode(bool needIncrementCurrentStage);
  void StartActiveMode(Action onSuccessfully, Callback<ErrorInfo> onFailed) override;
  void StartDisabledMode() override;

  int GetCurrentStageNumber() const { return currentStage; }
  // Also fixes the target.
  void SetCurrentStageNumber(int value);
  void IncrementCurrentStage() { SetCurrentStageNumber(currentStage + 1); }
  static int CalculateCountStarToWin(int stageNumber);
  int GetCountScoreToWinStage();
  int GetCountWinRealPlayer(bool byCurrentValue) const { return byCurrentValue ? countWin : lastCountWin; }
  std::shared_ptr<ArchersTournamentPlayer> GetRobotPlayer() const;

  void TakeStageReward();
  // Pays every milestone that has been reached and is still owed.
  void TryTakeWinReward();

 private:
  bool IsDisabled() const override { return archersTournamentState == ArchersTournamentState::Disabled; }
  bool IsRacing() const override { return archersTournamentState == ArchersTournamentState::Active; }
  RobotController& Robots() override { return archersRobotController; }
  void CheckPlayerIsWinner(ArchersTournamentPlayer& player) override;
  void WhenStageDecided(const ArchersTournamentPlayer& scorer) override;

  void SetCompleteStageMode();
  void IncrementCountWinRealPlayer();
  void CreateRobots(const std::vector<PlayerData>& opponents);
};

// The running game's duel.
ArchersTournament& ArchersDuel();

}  // namespace game::tournaments
