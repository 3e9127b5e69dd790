/*
 * Converts, compares and transforms numbers, angles, colours and 2D frames, with the integer
 * conversions all ending in `Truncate` and the `Affine` methods treating the axes as matrix
 * columns.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class Integer>
Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // The largest int64_t becomes 2^63 as a double, which no longer fits, so equality must saturate
  // too.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

constexpr float kCollapsed = 1e-20f;

}  // namespace

int ToInt(double value) {
  return Truncate<int>(value);
}
int64_t ToInt64(double value) {
  return Truncate<int64_t>(value);
}
int RoundToInt(double value) {
  return ToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
  return ToInt(std::floor(value));
}
int CeilToInt(double value) {
  return ToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value but stays at 1e-9 or more, so numbers near 0 can
  // still match.
  return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-3f});
}
bool Approximately(Vec2 a, Vec2 b) {
  return (a - b).SquaredLength() < 1e-10f;
}

float NormalizeAngle(float degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  // -90 gives floor(-0.25) = -1, hence 270. A tiny negative angle can round to 360 here, which the
  // next line turns into 0.
  const float angle = degrees - 360 * std::floor(degrees / 360);
  return angle < 360 ? angle : 0;
}

float Vec2::Length() const {
  return std::sqrt(SquaredLength());
}

Vec2 Vec2::Normalized() const {
  const float length = Length();
  return length > 1e-5f ? *this / length : kZero;
}

float Distance(Vec2 a, Vec2 b) {
  return (a - b).Length();
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  const size_t width = text.size() == 3 ? 1 : 2;
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i * width < text.size(); ++i) {
    const char* const first = text.data() + i * width;
    unsigned digits = 0;
    if (std::from_chars(first, first + width, digits, 16).ptr != first + width) return std::nullopt;
    // The 8 in "#f80" gives 8/15, and the 80 in "#ff8000" gives 128/255.
    channels[i] = static_cast<float>(digits) / (width == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool Affine::IsInvertible() const {
  return std::abs(Determinant()) > kCollapsed;
}

Affine Affine::Inverse() const {
  Affine inverse;
  if (IsInvertible()) {
    inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / Determinant();
    inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / Determinant();
  } else {
    // Project onto whichever axis is left.
    const auto dual = [](Vec2 axis) { return axis.SquaredLength() > kCollapsed ? axis / axis.SquaredLength() : kZero; };
    // With xAxis (2, 0), yAxis zero and origin zero, x is (0.5, 0) and y is zero, so the inverse
    // takes (6, 5) to (3, 0).
    const Vec2 x = dual(xAxis);
    const Vec2 y = dual(yAxis);
    inverse.xAxis = {x.x, y.x};
    inverse.yAxis = {x.y, y.y};
  }
  // Needs the inverse axes set above; it makes `origin` map back to zero.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = Point(rect.Center());
  const Vec2 half = rect.Size() * 0.5f;
  // Absolute values cover all four corners at once: a quarter turn takes half (2, 1) to reach (1,
  // 2).
  const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
  return {center - reach, center + reach};
}

}  // namespace engine
