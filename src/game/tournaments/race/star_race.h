#pragma once

#include "game/tournaments/race/race_player.h"
#include "game/tournaments/race/robot.h"
#include "game/tournaments/tournament.h"

namespace game::tournaments {

// A tournament whose stages are races to a number of stars, against robots. With `byCurrentValue` off, a query answers
// by what the dialog showed last.
template <class Runner>
class StarRace : public Tournament {
 public:
  using PlayerList = std::vector<std::shared_ptr<Runner>>;

  int _sid = 0;
  int countScoreToWinStage = 0;
  // Since the start of the stage. The robots go by it.
  double stageTime = 0;
  // From 1.
  int currentStage = 0;
  // The real player first.
  PlayerList players;

  Event<> OnChangeScores;
  Event<> OnChangeScoresRealPlayer;

  // These count only while a stage runs.
  void OnCompleteTask(int countStar);
  void OnSellItem(int countStar);
  void OnCollectedStar(int countStar) { OnSellItem(countStar); }
  void OnChangeUserName(const std::string& userName);

  virtual void AddScores(const std::string& userId, int scores);
  void AddScoresRealPlayer(int scores);

  int GetMaxCountPlayers() const { return _rules.countPlayers; }
  int GetCountPrizePlace() const { return _rules.countPrizePlaces; }
  double GetStageTime() const { return stageTime; }
  bool IsStageActive() const { return !players.empty(); }

  const PlayerList& GetPlayers() const { return players; }
  std::shared_ptr<Runner> GetRealPlayer() const;
  // Both report a player who is not there.
  std::shared_ptr<Runner> GetPlayerByUserId(const std::string& userId) const;
  std::string GetRealUserId() const;
  int GetScoresRealPlayer() const;

  // The rank by score, from 1; the earlier in the list wins a tie.
  int GetPlacePlayer(const std::string& userId, bool byCurrentValue) const;
  int GetPlaceRealPlayer(bool byCurrentValue) const { return GetPlacePlayer(GetRealUserId(), byCurrentValue); }
  // The order of finishing; 0 for one who has not.
  int GetPrizePlacePlayer(const std::string& userId, bool byCurrentValue) const;
  int GetPrizePlaceRealPlayer(bool byCurrentValue) const;
  int GetNextPrizePlace() const { return GetHighestPrizePlace(true) + 1; }

  bool CheckCurrentStageComplete(bool byCurrentValue) const;
  bool CheckRealPlayerWinner(bool byCurrentValue) const;
  bool CheckAllPrizesPlaceTaken(bool byCurrentValue) const;
  bool CheckSynchronizedValue() const;
  // Takes the current values as shown.
  virtual void SynchronizeValue();

  // Over all difficulties of the player's location.
  static int GetMinCountStarForTask();
  static int GetMaxCountStarForTask();

 protected:
  struct Rules {
    int countPlayers;
    int countPrizePlaces;
  };

  StarRace(std::string_view logName, Rules rules) : Tournament(logName), _rules(rules) {}

  virtual bool IsRacing() const = 0;
  virtual RobotController& Robots() = 0;
  virtual void CheckPlayerIsWinner(Runner& player);
  // After any stars that leave the stage decided. `scorer` is who got them.
  virtual void WhenStageDecided(const Runner& scorer) = 0;

  // Targets are multiples of this: the most that an easy order pays in the player's location.
  static int GetCountStarOfEasyTask();
  void InitRace();
  void CreatePlayers(const std::vector<PlayerData>& opponents);
  RobotPlan PlanRobots(int timeStage) const;
  void StartStageClock();
  void RunStageClock(double deltaTime);
  void ClearField();
  void ReportResult(const Runner& scorer) const;

  RandomSource _random{0};

 private:
  void CreatePlayer(const PlayerData& identity, bool isReal);
  int GetHighestPrizePlace(bool byCurrentValue) const;

  Rules _rules;
};

extern template class StarRace<Knights::KnightsTournamentPlayer>;
extern template class StarRace<ArchersTournamentPlayer>;

}  // namespace game::tournaments
