/*
 * Deals each robot of a knights race a finishing rank and turns it into a number of steps and a
 * time. CreateRobot takes the rank from a shuffled pool, draws a pace from that rank's range and
 * hands the outcome to the base class. Points that the robots earn go back to the running race
 * through Score.
 */
#include "game/tournaments/knights/knights_robot_controller.h"

#include <array>

#include "engine/core/fields.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/tournaments/knights/knights_tournament.h"

namespace game::tournaments {
namespace {

// The share of the base time that a robot takes, by the rank that it was dealt.
struct Pace {
  float min;
  float max;
};
// Ranks 1 to 3 stay below the base time, and the last one goes well over it. The ranges don't
// overlap, so a better rank is always drawn quicker.
constexpr std::array<Pace, 4> kPaces{{{0.7f, 0.75f}, {0.8f, 0.85f}, {0.9f, 0.95f}, {1.2f, 1.4f}}};
constexpr int kLastRank = kPaces.size();
constexpr float kQuickerEachLeague = 0.1f;

}  // namespace

void KnightsRobotController::Describe(Fields<KnightsRobotController>& fields) {
  fields.Optional("sid", &KnightsRobotController::sid);
  fields.Optional("robots", &KnightsRobotController::robots);
}

void KnightsRobotController::CreateRobot(std::string userId, const RobotPlan& plan, int league) {
  const int rank = GetPrizePlaces();
  const Pace& pace = kPaces.at(rank - 1);
  const float drawn = pace.min + static_cast<float>(_random.NextDouble()) * (pace.max - pace.min);
  const float factor = (1 - static_cast<float>(league - 1) * kQuickerEachLeague) * drawn;
  // A quick robot also gets more steps. Rank 1 in league 3, drawn at 0.7, has a factor of 0.8 *
  // 0.7 = 0.56, so it takes 1.44 times the steps in 0.56 of the time. The last rank uses one
  // factor for both: 1.2 in league 1 means 1.2 times each.
  const float stepsFactor = rank < kLastRank ? 2 - factor : factor;
  AddRobot(std::move(userId), ToInt(stepsFactor * static_cast<float>(plan.minCountStep)), factor * plan.timeStage,
           plan);
}

void KnightsRobotController::Score(const std::string& userId, const std::vector<int>& points) const {
  for (const int score : points) KnightsRace().AddScores(userId, score);
}

int KnightsRobotController::GetPrizePlaces() {
  // Refilled only when empty, so four robots in a row from an empty pool get four different ranks.
  if (_poolPrizePlaces.empty()) BuildPoolPrizePlaces();
  const int rank = _poolPrizePlaces.front();
  _poolPrizePlaces.erase(_poolPrizePlaces.begin());
  return rank;
}

void KnightsRobotController::BuildPoolPrizePlaces() {
  for (int rank = 1; rank <= kLastRank; ++rank) _poolPrizePlaces.push_back(rank);
  shell::ListExtensions::Shuffle(_poolPrizePlaces);
}

}  // namespace game::tournaments
