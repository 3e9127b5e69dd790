/*
 * Gives the duel's robot its plan and passes the points it earns on to the duel.
 */
#include "game/tournaments/archers/archers_robot_controller.h"

#include <numeric>

#include "engine/core/fields.h"
#include "game/tournaments/archers/archers_tournament.h"

namespace game::tournaments {

void ArchersRobotController::Describe(Fields<ArchersRobotController>& fields) {
  fields.Optional("sid", &ArchersRobotController::sid);
  fields.Optional("timeToWinRobot", &ArchersRobotController::timeToWinRobot);
  fields.Optional("robots", &ArchersRobotController::robots);
}

void ArchersRobotController::CreateRobot(std::string userId, const RobotPlan& plan) {
  AddRobot(std::move(userId), plan.minCountStep, plan.timeStage, plan);
}

void ArchersRobotController::Score(const std::string& userId, const std::vector<int>& points) const {
  // Steps of 2, 3 and 1 that fall due together become one call with 6. An empty list makes no
  // call, so the duel is not told of a score that did not change.
  if (!points.empty()) ArchersDuel().AddScores(userId, std::accumulate(points.begin(), points.end(), 0));
}

}  // namespace game::tournaments
