#pragma once

#include "engine/core/random.h"
#include "game/prelude.h"

namespace game::tournaments {

// A simulated opponent's schedule: a list of steps, each worth some stars. It takes them evenly over `timeToWin`, and
// never falls behind the number of orders that the player has completed.
class Robot {
 public:
  static void Describe(Fields<Robot>& fields);

  std::string userId;
  float timeToWin = 0;
  // The player's completed orders, and the steps taken, both less one.
  int stepByTaskComplete = -1;
  int currentStep = -1;
  std::vector<int> steps;

  // Both give the stars of each step that was taken. The clock is looked at once a second.
  std::vector<int> UpdateTime(double deltaTime, double stageTime);
  std::vector<int> TryIncrStepByTaskComplete();

  float GetDeltaTimeToMoveNextStep() const;
  int GetTimeStep(double stageTime) const;

 private:
  bool IsFinished() const { return currentStep + 1 >= std::ssize(steps); }
  std::vector<int> TryIncrStepByTime(double stageTime);
  std::vector<int> IncrCurrentStepsRobot(int countStep);

  double _delayBetweenUpdate = 0;
};

// What a robot's steps are measured against, so that they look like a player's orders.
struct RobotPlan {
  // As many steps as the smallest orders would take.
  int minCountStep = 0;
  int minCountScores = 0;
  int maxCountScores = 0;
  int countScoresToWinStage = 0;
  float timeStage = 0;
};

// Builds and drives the robots of one stage.
class RobotController {
 public:
  virtual ~RobotController() = default;

  // Always 0, so equal plans give equal steps.
  int sid = 0;
  std::vector<Robot> robots;

  // `countSteps` steps, some of them idle, in multiples of five that add up to `totalSum`.
  static std::vector<int> BuildSteps(int countSteps, int minCountScores, int maxCountScores, int totalSum,
                                     RandomSource& random);

  void Init() { _random = RandomSource(static_cast<uint64_t>(sid)); }
  const std::vector<Robot>& GetRobots() const { return robots; }
  void UpdateTime(double deltaTime, double stageTime);
  void OnCompleteTask();
  void Clear();

 protected:
  void AddRobot(std::string userId, int countSteps, float timeToWin, const RobotPlan& plan);
  // Hands the stars of some steps to the race.
  virtual void Score(const std::string& userId, const std::vector<int>& points) const = 0;

  RandomSource _random{0};
};

}  // namespace game::tournaments
