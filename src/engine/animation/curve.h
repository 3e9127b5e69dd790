#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/codec.h"

namespace engine {

// A number that runs smoothly through keyframes, and is flat before the first and after the last. Assets write it as
// "time value [slope], ...". A key without a slope gets one that keeps the curve from overshooting its neighbours.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    std::optional<float> slope{};
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);  // in order of time

  static Curve Constant(float value) { return Curve({{0, value}}); }

  // Nothing when the text is malformed or its times do not rise.
  static std::optional<Curve> Parse(std::string_view text);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> _keys;
};

template <>
struct Codec<Curve> : PlainCodec<Curve> {
  static void Read(const Value& from, Curve& to, ReadContext&);
  static Value Write(const Curve&) { return {}; }  // curves are never saved
};

}  // namespace engine
