/*
 * Rotates its object by adding a share of the turn to each world angle on every tick. Configure
 * sets axis and speed, and Spin can also be called directly with a time step.
 */
#include "game/shell/decorations/scene_cube_spinner.h"

#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/time.h"

namespace game::shell {

REGISTER_CLASS(SceneCubeSpinner);

namespace {

constexpr float kShortestAxis = 0.00001f;

Vec3 Normalized(Vec3 vector) {
  const float length = std::hypot(vector.x, vector.y, vector.z);
  // Too short an axis gives zero rather than a division by almost nothing, and Spin then turns
  // nothing.
  return length < kShortestAxis ? Vec3{} : Vec3{vector.x / length, vector.y / length, vector.z / length};
}

}  // namespace

void SceneCubeSpinner::Describe(Fields<SceneCubeSpinner>& fields) {
  fields.Optional("axis", &SceneCubeSpinner::axis);
  fields.Optional("degreesPerSecond", &SceneCubeSpinner::degreesPerSecond);
}

void SceneCubeSpinner::Configure(Vec3 newAxis, float speed) {
  axis = newAxis == Vec3{} ? Vec3{0, 1, 0} : Normalized(newAxis);
  degreesPerSecond = speed;
}

void SceneCubeSpinner::Spin(float seconds) {
  if (seconds <= 0) return;
  // The axis can also be set directly, and its length must not alter the speed: {0, 2, 0} would
  // otherwise double it.
  const Vec3 unit = Normalized(axis);
  const Vec3 angles = Node().WorldAngles();
  const float turn = degreesPerSecond * seconds;
  Node().SetWorldAngles({angles.x + unit.x * turn, angles.y + unit.y * turn, angles.z + unit.z * turn});
}

void SceneCubeSpinner::Tick() {
  Spin(Time::Delta());
}

}  // namespace game::shell
