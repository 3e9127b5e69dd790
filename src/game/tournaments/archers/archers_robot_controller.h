#pragma once

#include "game/tournaments/race/robot.h"

namespace game::tournaments {

using ArchersRobot = Robot;

// The opponent of a duel. It keeps to the stage's time, and scores all the steps that are due as one.
class ArchersRobotController : public RobotController {
 public:
  static void Describe(Fields<ArchersRobotController>& fields);

  // Only carried through saving and loading.
  float timeToWinRobot = 0;

  void CreateRobot(std::string userId, const RobotPlan& plan);

 private:
  void Score(const std::string& userId, const std::vector<int>& points) const override;
};

}  // namespace game::tournaments
