#pragma once

#include "game/prelude.h"

namespace game::shell {

// Turns its object at a steady pace. About z it spins within the screen; about x or y it is drawn flat, like a coin.
class SceneCubeSpinner : public Component {
 public:
  static void Describe(Fields<SceneCubeSpinner>& fields);

  // A zero axis stands for the vertical one.
  void Configure(Vec3 newAxis, float speed);
  void Spin(float seconds);

  Vec3 axis{0, 1, 0};
  float degreesPerSecond = 45;

 private:
  void Tick() override;
};

}  // namespace game::shell
