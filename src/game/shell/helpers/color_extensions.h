#pragma once

#include "game/prelude.h"

namespace game::shell {

// Changes and conversions of colours. Each gives a new colour.
namespace ColorExtensions {

// A byte for each channel.
struct Color32 {
  bool operator==(const Color32&) const = default;

  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;
};

inline Color SetR(Color color, float r) {
  return {r, color.g, color.b, color.a};
}
inline Color SetG(Color color, float g) {
  return {color.r, g, color.b, color.a};
}
inline Color SetB(Color color, float b) {
  return {color.r, color.g, b, color.a};
}
inline Color SetA(Color color, float a) {
  return {color.r, color.g, color.b, a};
}
using engine::Lerp;
Color GrayScaleColor(Color color);

// "#RRGGBBAA", each channel rounded down.
std::string ConvertColorToHex(Color color);
// White for a text that is no colour.
Color ConvertHexToColor(std::string_view hex);
Color ConvertColor32ToColor(Color32 color);
Color32 ConvertColorToColor32(Color color);

}  // namespace ColorExtensions

}  // namespace game::shell
