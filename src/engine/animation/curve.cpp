/*
 * Evaluates a smooth curve through keys of time and value, read from text such as "0 0, 0.6 1.1, 1
 * 1". The constructor gives a slope to each key that has none, and Evaluate relies on that when it
 * blends two neighbouring keys. Times must rise strictly, which Parse checks.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"

namespace engine {
namespace {

float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
  return (b.value - a.value) / (b.time - a.time);
}

// The harmonic mean is never more than twice the gentler slope, which is what rules out an overshoot.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t index) {
  // A single key has no neighbour to take a slope from.
  if (keys.size() == 1) return 0;
  if (index == 0) return SlopeBetween(keys[0], keys[1]);
  const float before = SlopeBetween(keys[index - 1], keys[index]);
  if (index + 1 == keys.size()) return before;
  const float after = SlopeBetween(keys[index], keys[index + 1]);
  // Slopes of 1 and 3 give 1.5. At a peak, a dip or a level stretch the slope is 0, which also
  // avoids dividing by a sum of zero.
  return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

std::optional<Curve::Key> ParseKey(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& word : SplitWords(text)) {
    const std::optional<double> number = ParseDouble(word);
    if (!number) return std::nullopt;
    numbers.push_back(static_cast<float>(*number));
  }
  if (numbers.size() == 2) return Curve::Key{numbers[0], numbers[1]};
  if (numbers.size() == 3) return Curve::Key{numbers[0], numbers[1], numbers[2]};
  return std::nullopt;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  for (size_t i = 0; i < _keys.size(); ++i) {
    // SmoothSlope reads only times and values, so slopes filled in earlier do not affect later
    // ones.
    if (!_keys[i].slope) _keys[i].slope = SmoothSlope(_keys, i);
  }
}

std::optional<Curve> Curve::Parse(std::string_view text) {
  std::vector<Key> keys;
  for (const std::string& piece : Split(text, ',')) {
    const std::optional<Key> key = ParseKey(piece);
    // Equal times are refused as well, since slopes and spans are divided by the difference.
    if (!key || (!keys.empty() && key->time <= keys.back().time)) return std::nullopt;
    keys.push_back(*key);
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  if (next == _keys.end()) return _keys.back().value;

  const Key& a = *(next - 1);
  const Key& b = *next;
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float smooth = t * t * (3 - 2 * t);
  // A cubic Hermite segment: the last term adds the slopes and vanishes at both keys. For "0 0, 1
  // 1" both slopes are 1, and time 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
  return a.value + (b.value - a.value) * smooth + span * t * (1 - t) * (*a.slope * (1 - t) - *b.slope * t);
}

void Codec<Curve>::Read(const Value& from, Curve& to, ReadContext&) {
  std::optional<Curve> curve = Curve::Parse(from.AsText());
  if (!curve) from.Fail("expected a curve such as \"0 0, 0.6 1.1, 1 1\", with rising times");
  to = std::move(*curve);
}

}  // namespace engine
