/*
 * Turns and stretches its object on each tick so that it reaches the target. CalibrateDistance
 * sets the length that counts as scale 1, and Tick divides the present distance by it.
 */
#include "game/shell/decorations/rope_component.h"

#include <cmath>

#include "engine/core/class_registry.h"
#include "game/shell/log.h"

namespace game::shell {

REGISTER_CLASS(RopeComponent);

constexpr float kShortestRope = 0.001f;

void RopeComponent::Describe(Fields<RopeComponent>& fields) {
  fields.Optional("target", &RopeComponent::target);
  fields.Optional("start_distance", &RopeComponent::start_distance);
  fields.Operation("CalibrateDistance", &RopeComponent::CalibrateDistance);
}

void RopeComponent::CalibrateDistance() {
  if (!target) return Log::Warning("Не удалось откалибровать: Target не назначен!");
  const float distance = Distance(Node().WorldPosition(), target->WorldPosition());
  // Tick divides by this, so a distance near zero is replaced by 1.
  start_distance = distance < kShortestRope ? 1 : distance;
  Log::Message("<color=cyan>Дистанция откалибрована:</color> {0}", start_distance);
}

void RopeComponent::Tick() {
  if (!target) return;
  const Vec2 span = target->WorldPosition() - Node().WorldPosition();
  Node().SetWorldAngle(std::atan2(span.y, span.x) / kRadiansPerDegree);
  // At 300 from the target with a start_distance of 200, x becomes 1.5; y keeps the rope's
  // thickness.
  Node().SetLocalScale({span.Length() / start_distance, Node().LocalScale().y});
}

}  // namespace game::shell
