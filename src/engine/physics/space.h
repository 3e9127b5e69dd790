#pragma once

#include "engine/core/math.h"

// The little solid geometry that rigid bodies need. Here a `Vec3` is a point or a direction, with y up.
namespace engine {

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator*(Vec3 v, float factor) {
  return {v.x * factor, v.y * factor, v.z * factor};
}
constexpr float Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A rotation in space.
struct Quaternion {
  // About the vector, by its length in radians.
  static Quaternion Turn(Vec3 turn);

  // `inner` comes first.
  Quaternion operator*(const Quaternion& inner) const;
  Vec3 Rotate(Vec3 v) const;

  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;
};

struct Pose3 {
  Vec3 position;
  Quaternion rotation;
};

// Along a straight line, turning the shorter way at an even rate.
Pose3 Interpolate(const Pose3& from, const Pose3& to, float t);

}  // namespace engine
