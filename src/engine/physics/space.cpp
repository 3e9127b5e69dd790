#include "engine/physics/space.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kNoTurn = 1e-5f;

}  // namespace

Quaternion Quaternion::Turn(Vec3 turn) {
  const float angle = std::sqrt(Dot(turn, turn));
  if (angle <= kNoTurn) return {};
  const Vec3 v = turn * (std::sin(angle / 2) / angle);
  return {v.x, v.y, v.z, std::cos(angle / 2)};
}

Quaternion Quaternion::operator*(const Quaternion& inner) const {
  const Vec3 a{x, y, z};
  const Vec3 b{inner.x, inner.y, inner.z};
  const Vec3 v = b * w + a * inner.w + Cross(a, b);
  return {v.x, v.y, v.z, w * inner.w - Dot(a, b)};
}

Vec3 Quaternion::Rotate(Vec3 v) const {
  const Vec3 axis{x, y, z};
  const Vec3 across = Cross(axis, v) * 2;
  return v + across * w + Cross(axis, across);
}

Pose3 Interpolate(const Pose3& from, const Pose3& to, float t) {
  const Quaternion& start = from.rotation;
  const Quaternion change = to.rotation * Quaternion{-start.x, -start.y, -start.z, start.w};
  const Vec3 axis = Vec3{change.x, change.y, change.z} * (change.w < 0 ? -1.0f : 1.0f);
  const float sine = std::sqrt(Dot(axis, axis));
  const Vec3 turn = sine > 0 ? axis * (2 * std::atan2(sine, std::abs(change.w)) / sine) : Vec3{};
  return {from.position + (to.position - from.position) * t, Quaternion::Turn(turn * t) * start};
}

}  // namespace engine
