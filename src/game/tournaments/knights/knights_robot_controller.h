#pragma once

#include "game/tournaments/race/robot.h"

namespace game::tournaments {

using KnightsRobot = Robot;

// The four opponents of a knights race. Each is dealt the rank that it should finish in, and a pace to match, which
// quickens from league to league.
class KnightsRobotController : public RobotController {
 public:
  static void Describe(Fields<KnightsRobotController>& fields);

  void CreateRobot(std::string userId, const RobotPlan& plan, int league);

 private:
  void Score(const std::string& userId, const std::vector<int>& points) const override;
  int GetPrizePlaces();
  void BuildPoolPrizePlaces();

  std::vector<int> _poolPrizePlaces;
};

}  // namespace game::tournaments
