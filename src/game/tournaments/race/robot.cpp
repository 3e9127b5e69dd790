/*
 * Builds a robot's list of steps once, then walks along it as time passes and as the player
 * completes orders. BuildSteps scatters random scores and then nudges them by fives towards the
 * total. Both ways of advancing move the same `currentStep`, so a step is paid out once, whichever
 * of them reached it. The controller hands the points to Score, which a derived class supplies.
 * The draws share one random source, so changing their number or order changes the steps that a
 * seed gives.
 */
#include "game/tournaments/race/robot.h"

#include <algorithm>
#include <numeric>

#include "engine/core/fields.h"
#include "game/tournaments/tournament.h"

namespace game::tournaments {
namespace {

constexpr double kUpdateInterval = 1;
// Steps are worth multiples of this.
constexpr int kGrain = 5;
// The share of the steps that score at first.
constexpr float kMinScoringShare = 0.5f;
constexpr float kMaxScoringShare = 0.8f;

int GetRandomCountNonZeroSteps(int countSteps, RandomSource& random) {
  const auto count = static_cast<float>(countSteps);
  // Range leaves out its upper bound, hence the 1. For 20 steps it is called with 10 and 17 and
  // gives 10 to 16 scoring steps.
  return random.Range(ToInt(count * kMinScoringShare), ToInt(count * kMaxScoringShare) + 1);
}

int GetRandomCountScores(int minValue, int maxValue, RandomSource& random) {
  // Draws in units of five, with both bounds rounded down: 10 and 25 give 10, 15, 20 or 25, while
  // 12 and 24 give 10, 15 or 20.
  return random.Range(minValue / kGrain, maxValue / kGrain + 1) * kGrain;
}

int GetTotalSumScores(const std::vector<int>& steps) {
  return std::accumulate(steps.begin(), steps.end(), 0);
}

// Any one of the steps that are worth from `min` to `max`; null when there is none.
int* PickStep(std::vector<int>& steps, int min, int max, RandomSource& random) {
  // The pointers lead into `steps` itself so that the caller can change the chosen one; they hold
  // just until the vector grows.
  std::vector<int*> fitting;
  for (int& step : steps) {
    if (step >= min && step <= max) fitting.push_back(&step);
  }
  return fitting.empty() ? nullptr : fitting[random.Range(0, static_cast<int>(fitting.size()))];
}

// The last step always scores, so that a robot does not finish early.
std::vector<int> ScatterScores(int countSteps, int min, int max, RandomSource& random) {
  std::vector<int> steps(countSteps);
  // Holds the indices not drawn yet. A drawn one is erased, as a second score on the same step
  // would overwrite the first.
  std::vector<int> pool(countSteps);
  std::iota(pool.begin(), pool.end(), 0);
  for (int left = GetRandomCountNonZeroSteps(countSteps, random); left > 0; --left) {
    const int score = GetRandomCountScores(min, max, random);
    if (left == 1 && steps.back() == 0) {
      steps.back() = score;
    } else {
      const auto index = pool.begin() + random.Range(0, static_cast<int>(pool.size()));
      steps[*index] = score;
      pool.erase(index);
    }
  }
  return steps;
}

void RaiseToTotal(std::vector<int>& steps, int min, int max, int total, RandomSource& random) {
  while (GetTotalSumScores(steps) < total) {
    // Scoring steps with room below `max` grow first, then an idle one is woken at `min`, and as a
    // last resort the rest goes on the last step, even past `max`. With 10, 20 and a total of 45,
    // {20, 0} becomes {20, 10}, grows to {20, 20} and ends as {20, 25}.
    if (int* step = PickStep(steps, 1, max - kGrain, random)) {
      *step += kGrain;
    } else if (int* idle = min > 0 ? PickStep(steps, 0, 0, random) : nullptr) {
      *idle = min;
    } else {
      // Without steps, a single one is made to carry the whole total.
      if (steps.empty()) steps.push_back(0);
      steps.back() += total - GetTotalSumScores(steps);
    }
  }
}

void LowerToTotal(std::vector<int>& steps, int min, int total, RandomSource& random) {
  constexpr int kAny = std::numeric_limits<int>::max();
  while (GetTotalSumScores(steps) > total) {
    int* step = PickStep(steps, std::max(min, 0) + kGrain, kAny, random);
    // The first choice was a step that stays at `min` or above after losing five. When there is
    // none, any step of at least five will do, which keeps values from going negative.
    if (!step) step = PickStep(steps, kGrain, kAny, random);
    if (!step) return;
    *step -= kGrain;
  }
}

}  // namespace

void Robot::Describe(Fields<Robot>& fields) {
  fields.Optional("userId", &Robot::userId);
  fields.Optional("timeToWin", &Robot::timeToWin);
  fields.Optional("stepByTaskComplete", &Robot::stepByTaskComplete);
  fields.Optional("currentStep", &Robot::currentStep);
  fields.Optional("steps", &Robot::steps);
}

std::vector<int> Robot::UpdateTime(double deltaTime, double stageTime) {
  _delayBetweenUpdate -= deltaTime;
  if (_delayBetweenUpdate > 0) return {};
  // A long `deltaTime` still leads to one look at the clock, but nothing is lost, since the steps
  // due are worked out from the whole `stageTime`.
  _delayBetweenUpdate = kUpdateInterval;
  return TryIncrStepByTime(stageTime);
}

float Robot::GetDeltaTimeToMoveNextStep() const {
  // Callers must rule out an empty list first, as TryIncrStepByTime does through IsFinished. With
  // 600 seconds and 20 steps this is 30, so 3 steps are due at 90 seconds.
  return timeToWin / static_cast<float>(steps.size());
}

int Robot::GetTimeStep(double stageTime) const {
  return ToInt(static_cast<float>(stageTime) / GetDeltaTimeToMoveNextStep());
}

std::vector<int> Robot::TryIncrStepByTime(double stageTime) {
  if (IsFinished()) return {};
  const int due = GetTimeStep(stageTime);
  return due > 0 ? IncrCurrentStepsRobot(due - std::max(currentStep, 0)) : std::vector<int>();
}

std::vector<int> Robot::TryIncrStepByTaskComplete() {
  if (IsFinished()) return {};
  ++stepByTaskComplete;
  // The first order gives 0 - (-1), so one step. A robot that is ahead, say at 4 against 2, gets
  // -2 and stays where it is.
  return IncrCurrentStepsRobot(stepByTaskComplete - currentStep);
}

std::vector<int> Robot::IncrCurrentStepsRobot(int countStep) {
  std::vector<int> points;
  for (; countStep > 0 && !IsFinished(); --countStep) {
    const int score = steps.at(++currentStep);
    // An idle step is used up like any other but adds no entry, so the result can be shorter than
    // the number of steps taken.
    if (score > 0) points.push_back(score);
  }
  return points;
}

std::vector<int> RobotController::BuildSteps(int countSteps, int minCountScores, int maxCountScores, int totalSum,
                                             RandomSource& random) {
  std::vector<int> steps = ScatterScores(std::max(countSteps, 0), minCountScores, maxCountScores, random);
  // Raising goes first because waking an idle step can overshoot the total, which the lowering
  // then takes back.
  RaiseToTotal(steps, minCountScores, maxCountScores, totalSum, random);
  LowerToTotal(steps, minCountScores, totalSum, random);
  return steps;
}

void RobotController::AddRobot(std::string userId, int countSteps, float timeToWin, const RobotPlan& plan) {
  // The reference holds until another robot is added, since the vector may then move its elements.
  Robot& robot = robots.emplace_back();
  robot.userId = std::move(userId);
  robot.timeToWin = timeToWin;
  robot.steps = BuildSteps(countSteps, plan.minCountScores, plan.maxCountScores, plan.countScoresToWinStage, _random);
}

void RobotController::UpdateTime(double deltaTime, double stageTime) {
  for (Robot& robot : robots) Score(robot.userId, robot.UpdateTime(deltaTime, stageTime));
}

void RobotController::OnCompleteTask() {
  for (Robot& robot : robots) Score(robot.userId, robot.TryIncrStepByTaskComplete());
}

void RobotController::Clear() {
  robots.clear();
  SaveTournaments();
}

}  // namespace game::tournaments
