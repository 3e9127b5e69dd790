/*
 * Does the arithmetic and geometry behind the helpers: divisors, rounding, angles, points on a
 * circle and the arcs of flying objects. Angle differences go through GetIncAngle and its
 * wrapping, and points on circles come from Direction. A fly curve is built first and then, if
 * asked, fitted to the screen, which moves its control points but not its ends. The screen area is
 * first brought into the curve's own space, so points and area can be compared.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/render/camera.h"
#include "game/shell/helpers/common_functions.h"

namespace game::shell::CommonFunctions {
namespace {

constexpr float kFullTurn = 360;
constexpr float kShortestFlight = 0.00001f;

Vec2 Direction(float angle) {
  return {std::cos(angle * kRadiansPerDegree), std::sin(angle * kRadiansPerDegree)};
}

// Lays x along the turned x axis and y along the axis 90 degrees further on: {1, 0} turned by 90
// gives {0, 1}.
Vec2 Turned(Vec2 vector, float angle) {
  return Direction(angle) * vector.x + Direction(angle + 90) * vector.y;
}

// Hands each control point to `fit`, with the part of the screen that it should stay in.
void FitControlPoints(std::vector<Vec2>& curve, Ref<SceneObject> localSpace, float padding,
                      Vec2 (*fit)(Vec2 point, const Rect& area)) {
  Rect screen;
  // Without a usable space the curve stays as it was built.
  if (!TryGetVisibleScreenRectInLocalSpace(localSpace, screen)) return;
  const Rect area{screen.min + kOne * padding, screen.max - kOne * padding};
  // Too much padding turns the area inside out, and std::clamp needs its lower bound not above its
  // upper one, so the curve is left alone.
  if (area.Width() < 0 || area.Height() < 0) return;
  // Skips the first and last point. Writing i + 1 < size instead of i < size - 1 keeps an empty
  // curve from wrapping the unsigned size.
  for (size_t i = 1; i + 1 < curve.size(); ++i) curve[i] = fit(curve[i], area);
}

}  // namespace

int GCD(int a, int b) {
  return std::gcd(a, b);
}

int GCD(const std::vector<int>& numbers) {
  if (numbers.empty()) throw std::invalid_argument("Список не должен быть пустым.");
  // Zero is a neutral start because gcd(0, n) is n without its sign: 12 and 18 go from 0 to 12 to
  // 6.
  return std::accumulate(numbers.begin(), numbers.end(), 0, std::gcd<int, int>);
}

int RoundToNearestFive(int number) {
  // The remainder decides: 12 leaves 2 and gives 10, 13 leaves 3 and gives 15. A negative
  // remainder never adds a step, so -13 gives -10.
  return (number / 5 + (number % 5 > 2 ? 1 : 0)) * 5;
}

float SecondsToHours(float seconds) {
  // Rounds in tenths of an hour: 5400 seconds make 15 tenths, so 1.5.
  return static_cast<float>(RoundToInt(seconds / 3600 * 10)) * 0.1f;
}

float CalculateProgress(int current, int need) {
  // There is no upper cap, so 15 of 10 gives 1.5. The test on need also prevents a division by
  // zero.
  return current > 0 && need > 0 ? static_cast<float>(current) / static_cast<float>(need) : 0;
}

Vec2 CalculatePointB(Vec2 a, float length, float angle) {
  return a + Direction(angle) * length;
}

Vec2 GetPosition(Vec2 start, float degrees, float dist) {
  // Subtracting from 90 swaps both the axis and the sense of turning: 0 points up and 90 points
  // right.
  return CalculatePointB(start, dist, 90 - degrees);
}

float GetDeltaAngle(float from, float to) {
  const float turn = GetIncAngle(from, to);
  // From 10 to 350 the rising turn is 340, which becomes -20. A half turn stays at 180.
  return turn <= kFullTurn / 2 ? turn : turn - kFullTurn;
}

float GetIncAngle(float from, float to) {
  return ClampRotAngle(to - from);
}

float GetDecAngle(float from, float to) {
  // Equal angles give a full 360 here, although the rising turn is 0.
  return kFullTurn - GetIncAngle(from, to);
}

float ClampRotAngle(float angle) {
  return NormalizeAngle(angle);
}

std::vector<PointOnCircle> GetPointsAndAngleOnCircle(Vec2 center, float radius, float start, float end, int count) {
  // From 0 to 90 the gap is 90 and the sweep 270, so three points stand at 0, 90 and 180; the end
  // of the sweep gets none. With start equal to end the whole circle is used.
  const float sweep = kFullTurn - std::abs(GetDeltaAngle(start, end));
  std::vector<PointOnCircle> points;
  for (int i = 0; i < count; ++i) {
    const float angle = ClampRotAngle(sweep / static_cast<float>(count) * static_cast<float>(i) + start);
    // The negative x radius mirrors the circle, which puts 0 on the left and makes rising angles
    // run clockwise.
    points.push_back({center + Direction(angle) * Vec2{-radius, radius}, angle});
  }
  return points;
}

std::vector<Vec2> GetPointsOnCircle(Vec2 center, float radius, float start, float end, int count) {
  std::vector<Vec2> points;
  for (const PointOnCircle& each : GetPointsAndAngleOnCircle(center, radius, start, end, count)) {
    points.push_back(each.point);
  }
  return points;
}

std::vector<Vec2> BuildFlyCurve(Vec2 start, Vec2 end, float curveAngle, float curveProcentsFromLength,
                                float centerPointDivider) {
  // A flight that is almost no distance gets no sideways push; both control points then equal the
  // start.
  const Vec2 back = Distance(start, end) > kShortestFlight ? start - end : kZero;
  // From {0, 0} to {10, 0}, `back` is {-10, 0}. Divided by -2 it leads to {5, 0}; turned by -90
  // and times 0.2 it adds {0, 2}, so the control point is {5, 2}.
  const Vec2 control = start + back / centerPointDivider + Turned(back, curveAngle) * curveProcentsFromLength;
  return {start, control, control, end};
}

std::vector<Vec2> BuildFlyCurveWithControlPointsShiftedToScreenCenter(Vec2 start, Vec2 end, float curveAngle,
                                                                      float curveProcentsFromLength,
                                                                      Ref<SceneObject> localSpace, float padding,
                                                                      float centerPointDivider) {
  std::vector<Vec2> curve = BuildFlyCurve(start, end, curveAngle, curveProcentsFromLength, centerPointDivider);
  ShiftCurveControlPointsToScreenCenterIfOutOfScreen(curve, localSpace, padding);
  return curve;
}

std::vector<Vec2> BuildFlyCurveInVisibleScreen(Vec2 start, Vec2 end, float curveAngle, float curveProcentsFromLength,
                                               Ref<SceneObject> localSpace, float padding, float centerPointDivider) {
  std::vector<Vec2> curve = BuildFlyCurve(start, end, curveAngle, curveProcentsFromLength, centerPointDivider);
  ClampCurveControlPointsToVisibleScreen(curve, localSpace, padding);
  return curve;
}

void ShiftCurveControlPointsToScreenCenterIfOutOfScreen(std::vector<Vec2>& curve, Ref<SceneObject> localSpace,
                                                        float padding) {
  FitControlPoints(curve, localSpace, padding, [](Vec2 point, const Rect& area) {
    // A point on the right or top edge counts as outside and goes to the centre too.
    return area.Contains(point) && point.x < area.max.x && point.y < area.max.y ? point : area.Center();
  });
}

void ClampCurveControlPointsToVisibleScreen(std::vector<Vec2>& curve, Ref<SceneObject> localSpace, float padding) {
  FitControlPoints(curve, localSpace, padding, [](Vec2 point, const Rect& area) {
    return Vec2{std::clamp(point.x, area.min.x, area.max.x), std::clamp(point.y, area.min.y, area.max.y)};
  });
}

bool TryGetVisibleScreenRectInLocalSpace(Ref<SceneObject> localSpace, Rect& rect) {
  // Reset before the test, so a failed call does not leave the caller's old rectangle in place.
  rect = {};
  if (!localSpace || !localSpace->WorldMatrix().IsInvertible()) return false;
  rect = localSpace->WorldMatrix().Inverse().Bounds(Camera::VisibleWorldRect());
  return true;
}

float GetLenghtCurve(const std::vector<Vec2>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

}  // namespace game::shell::CommonFunctions
