#pragma once

#include "game/tournaments/knights/knights_robot_controller.h"
#include "game/tournaments/race/star_race.h"

namespace game::profile {
class RewardSettings;
}

namespace game::tournaments {

// `Await` is between races.
NAMED_ENUM(KnightsTournamentState, Disabled, Await, Active);

namespace Knights {

// Which of a place's random rewards it will give. Picked in advance, so that the chests can show it.
struct RewardData {
  static void Describe(Fields<RewardData>& fields);

  int stage = 0;
  int place = 0;
  int randomRewardId = 0;
};

}  // namespace Knights

// Four leagues, each a race of five. The first three to finish win a prize and, if the player is among them, the next
// league opens. The race dialog grants the prize, and chooses the moment of the transition.
class KnightsTournament : public StarRace<Knights::KnightsTournamentPlayer> {
 public:
  static constexpr int _maxStage = 4;

  static void Describe(Fields<KnightsTournament>& fields);

  KnightsTournament() : StarRace("KnightsTournament", {.countPlayers = 5, .countPrizePlaces = 3}) {}

  KnightsTournamentState knightsTournamentState = KnightsTournamentState::Disabled;
  // The end of the race has been announced.
  bool currentStageComplete = false;
  // The dialog has shown that end. If the game is closed before the transition, the next launch makes it.
  bool needTryTransitionToNextStage = false;
  KnightsRobotController knightsRobotController;
  std::vector<Knights::RewardData> randomRewardsData;

  void Init();
  void UpdateTime(double deltaTime) override;

  KnightsTournamentState GetTournamentState() const { return knightsTournamentState; }
  bool IsActiveTournament() const override { return knightsTournamentState != KnightsTournamentState::Disabled; }
  void StartEnableMode() override;
  void StartActiveMode(Action onSuccessfully, Callback<ErrorInfo> onFailed) override;
  void StartDisabledMode() override;
  // Leaves a finished race: for the next league, for another try, or for the end of the tournament.
  void TryTransitionToNextStage();
  bool GetNeedTryTransitionToNextStage() const { return needTryTransitionToNextStage; }
  void SetNeedTryTransitionToNextStage(bool value);

  // The league, which is first brought into range.
  int GetCurrentStage();
  // Also fixes the target.
  void SetCurrentStage(int value);
  void IncrementCurrentStage() { SetCurrentStage(GetCurrentStage() + 1); }
  bool IsAvailableNextStage() { return GetCurrentStage() < _maxStage; }
  static int CalculateCountStarToWin(int stage);
  int GetCountScoreToWinStage() const { return countScoreToWinStage; }
  const PlayerList& GetKnightsTournamentPlayers() const { return players; }

  // The fixed rewards of a prize place, and then its random one.
  std::vector<Ref<profile::RewardSettings>> GetRewards(int stage, int place) const;

 private:
  bool IsRacing() const override { return knightsTournamentState == KnightsTournamentState::Active; }
  RobotController& Robots() override { return knightsRobotController; }
  void WhenStageDecided(const Knights::KnightsTournamentPlayer& scorer) override;

  void StartFinishedMode(bool isWin);
  void CreateRobots(const std::vector<PlayerData>& opponents);
  void GenerateRandomRewardData();
};

// The running game's race.
KnightsTournament& KnightsRace();

}  // namespace game::tournaments
