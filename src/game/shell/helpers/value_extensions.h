#pragma once

#include <initializer_list>

#include "game/prelude.h"

// One-line operations on plain values, for use inside expressions.
namespace game::shell {

namespace WithExtensions {

// Applies a step to a handle or value, if the condition holds, and gives it back for chaining.
template <class T, class Apply>
T With(T target, Apply apply, bool when = true) {
  if (when) apply(target);
  return target;
}

template <class T, class Apply, std::predicate Condition>
T With(T target, Apply apply, Condition when) {
  return With(std::move(target), apply, when());
}

}  // namespace WithExtensions

namespace StringExtensions {

std::string DeleteLastCharacter(std::string_view text);

}  // namespace StringExtensions

namespace FloatExtensions {

// `percent` is a share: 0.25 gives a quarter.
constexpr float Percent(float target, float percent) {
  return target / 100 * (percent * 100);
}

// Without values these give the lowest and the highest float. NaN never wins.
float GetMaxValue(std::initializer_list<float> values);
float GetMinValue(std::initializer_list<float> values);

}  // namespace FloatExtensions

namespace Vector3Extensions {

constexpr Vec2 AddDelta(Vec2 vector, float delta) {
  return {vector.x + delta, vector.y + delta};
}
constexpr Vec2 AddDeltaX(Vec2 vector, float delta) {
  return {vector.x + delta, vector.y};
}
constexpr Vec2 AddDeltaY(Vec2 vector, float delta) {
  return {vector.x, vector.y + delta};
}
constexpr Vec2 SetX(Vec2 vector, float x) {
  return {x, vector.y};
}
constexpr Vec2 SetY(Vec2 vector, float y) {
  return {vector.x, y};
}

}  // namespace Vector3Extensions

}  // namespace game::shell
