#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

// Truncates toward zero. NaN gives 0, and what does not fit gives the nearest int.
int ToInt(double value);
int64_t ToInt64(double value);
// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

constexpr float Clamp01(float value) {
  return value > 1 ? 1 : value > 0 ? value : 0;
}
constexpr float LerpUnclamped(float from, float to, float t) {
  return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
bool Approximately(float a, float b);
// Brings an angle into 0..360.
float NormalizeAngle(float degrees);

// A position, size, scale or direction. `*` and `/` of two vectors work axis by axis.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

  float Length() const;
  constexpr float SquaredLength() const { return x * x + y * y; }
  // The zero vector stays as it is.
  Vec2 Normalized() const;
};

inline constexpr Vec2 kZero{0, 0};
inline constexpr Vec2 kOne{1, 1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};
inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};

constexpr Vec2 operator*(float factor, Vec2 vector) {
  return vector * factor;
}
constexpr float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr Vec2 Min(Vec2 a, Vec2 b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}
constexpr Vec2 Max(Vec2 a, Vec2 b) {
  return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}
float Distance(Vec2 a, Vec2 b);
bool Approximately(Vec2 a, Vec2 b);

// Angles about the three axes.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr bool operator==(const Vec3&) const = default;
};

struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Overlaps(const Rect& other) const {
    return other.max.x > min.x && other.min.x < max.x && other.max.y > min.y && other.min.y < max.y;
  }
};

// Channels run from 0 to 1, and are not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Reads "#rgb", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);
};

constexpr Color LerpUnclamped(Color from, Color to, float t) {
  return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
          LerpUnclamped(from.a, to.a, t)};
}
constexpr Color Lerp(Color from, Color to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Where the axes and the origin of one space lie in another.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr bool operator==(const Affine&) const = default;
  constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // False when an axis is scaled to nothing.
  bool IsInvertible() const;
  // A collapsed axis maps to 0, so the result is always finite.
  Affine Inverse() const;
  // The upright box around a transformed rectangle.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace engine
